#include "tools/local_server/SampleWeather.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace nk::localserver {
namespace {

struct Climate {
  std::array<int, 12> highs;
  std::array<int, 12> lows;
};

// Normal highs and lows by month, rounded: Sapporo, Sendai, Niigata, Tokyo, Nagoya, Osaka,
// Hiroshima, Kochi, Fukuoka, Naha (the order of the app's area table).
constexpr std::array<Climate, kWeatherCities> kClimates = {{
    {{-1, 0, 4, 11, 17, 21, 25, 26, 22, 15, 8, 2}, {-7, -7, -3, 3, 8, 13, 17, 19, 14, 7, 1, -4}},
    {{5, 6, 10, 15, 20, 23, 27, 28, 25, 19, 13, 8}, {-2, -2, 1, 6, 11, 16, 20, 21, 18, 11, 5, 0}},
    {{6, 6, 10, 16, 21, 24, 28, 30, 26, 20, 14, 9}, {0, 0, 2, 7, 12, 17, 21, 23, 19, 12, 7, 2}},
    {{10, 11, 14, 19, 23, 26, 30, 31, 27, 22, 17, 12}, {1, 2, 5, 10, 15, 19, 23, 24, 21, 15, 9, 4}},
    {{9, 11, 14, 20, 24, 27, 31, 33, 29, 23, 17, 12}, {0, 1, 4, 9, 14, 19, 23, 24, 21, 14, 8, 3}},
    {{10, 11, 14, 20, 25, 28, 32, 33, 29, 23, 17, 12}, {3, 3, 6, 11, 16, 20, 24, 25, 22, 16, 10, 5}},
    {{10, 11, 14, 20, 24, 27, 31, 32, 28, 23, 17, 12}, {2, 2, 5, 10, 15, 19, 24, 25, 21, 14, 8, 4}},
    {{12, 14, 17, 22, 25, 28, 31, 32, 30, 25, 19, 14}, {2, 3, 6, 11, 15, 20, 24, 24, 21, 15, 9, 4}},
    {{10, 11, 15, 20, 24, 27, 31, 32, 28, 23, 18, 12}, {4, 4, 7, 11, 16, 20, 25, 25, 22, 16, 11, 6}},
    {{20, 20, 22, 24, 27, 29, 31, 31, 30, 28, 25, 21}, {15, 15, 17, 19, 22, 25, 27, 27, 26, 24, 21, 17}},
}};

std::uint32_t Hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

std::optional<TodayWeather> WeatherOf(int cityId, const std::string& date) {
  int year = 0, month = 0, day = 0;
  if (cityId < 1 || cityId > kWeatherCities) return std::nullopt;
  if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3 || month < 1 || month > 12) return std::nullopt;
  const Climate& climate = kClimates[static_cast<std::size_t>(cityId - 1)];
  const std::uint32_t h = Hash(date + "#" + std::to_string(cityId));
  // A shift of -2.5 to +2.5 degrees in halves, the same for the high and the low.
  const double shift = static_cast<int>(h % 11) * 0.5 - 2.5;
  TodayWeather today;
  today.highest = climate.highs[static_cast<std::size_t>(month - 1)] + shift;
  today.lowest = climate.lows[static_cast<std::size_t>(month - 1)] + shift - static_cast<int>((h >> 8) % 3) * 0.5;
  const int roll = static_cast<int>((h >> 12) % 100);
  const bool summer = month >= 6 && month <= 9;
  if (roll < 40) {
    today.weather = 1;
  } else if (roll < 62) {
    today.weather = 9;
  } else if (roll < 80) {
    today.weather = 8;
  } else if (roll < 95 || !summer) {
    today.weather = today.highest <= 1 ? 4 : today.lowest <= 1 ? 5 : 3;
  } else {
    today.weather = 12;
  }
  return today;
}

}  // namespace nk::localserver
