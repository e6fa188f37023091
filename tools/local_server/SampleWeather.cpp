/*
 * Computes weather from a climate table and hashes of the date and city, with no stored state, so
 * equal arguments give equal answers. WeatherOf is the base: it picks the day's code, high and
 * low. HourlyWeatherOf and DailyWeatherOf both call it and add a chance of rain through
 * RainChanceOf. They hash the same text for that chance, so a day has the same basic chance in
 * both, and the hours vary around it.
 */
#include "tools/local_server/SampleWeather.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>

namespace nk::localserver {
namespace {

// Both arrays are indexed by month minus one, so January is at 0.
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

// This is the 32-bit FNV-1a hash. Unsigned arithmetic wraps by definition and the characters are
// read as unsigned, so the result is the same on every platform; changing it would change the
// weather of every day.
std::uint32_t Hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// The day's chance of rain by its weather, within a band, in steps of 0.05.
double RainChanceOf(int weather, std::uint32_t h) {
  // Both numbers count twentieths, and the remainder includes the upper end. Cloudy (8) has low 6
  // and steps 4, which gives 6 to 10 twentieths, or 0.30 to 0.50.
  int low = 0, steps = 2;
  switch (weather) {
    case 1: low = 0, steps = 2; break;
    case 9: low = 2, steps = 4; break;
    case 8: low = 6, steps = 4; break;
    case 12: low = 16, steps = 4; break;
    default: low = 12, steps = 6; break;
  }
  return (low + static_cast<int>(h % static_cast<std::uint32_t>(steps + 1))) / 20.0;
}

// Clears the residue of binary fractions after the products and sums of a temperature.
double Tenth(double value) { return std::round(value * 10) / 10; }

// How far the temperature has come from the day's low towards its high, by the hour.
constexpr std::array<double, 8> kDayCurve = {0.12, 0.02, 0.35, 0.82, 1.0, 0.7, 0.42, 0.22};

std::optional<std::chrono::year_month_day> DayOf(const std::string& date) {
  int year = 0;
  unsigned month = 0, day = 0;
  if (std::sscanf(date.c_str(), "%d-%u-%u", &year, &month, &day) != 3) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The scan accepts numbers that form no date, such as February 30. They must stop here, before
  // the caller does day arithmetic with them.
  if (!ymd.ok()) return std::nullopt;
  return ymd;
}

}  // namespace

std::vector<HourWeather> HourlyWeatherOf(int cityId, const std::string& date) {
  const std::optional<TodayWeather> day = WeatherOf(cityId, date);
  if (!day) return {};
  // The "@" sets this text apart from the one WeatherOf hashes with "#", so the chance does not
  // simply follow the hash that chose the weather.
  const std::uint32_t h = Hash(date + "@" + std::to_string(cityId));
  const double chance = RainChanceOf(day->weather, h);
  std::vector<HourWeather> hours;
  for (int i = 0; i < 8; ++i) {
    const int hour = i * 3;
    const std::uint32_t hh = Hash(date + "@" + std::to_string(cityId) + ":" + std::to_string(hour));
    HourWeather w;
    w.hour = hour;
    // The curve places the hour between low and high, and the hash adds -0.2 to +0.2. With a low
    // of 1 and a high of 11, 09:00 has the factor 0.82 and gives 9.2 before that addition, so the
    // noon value can pass the day's high by up to 0.2.
    w.temperature = Tenth(day->lowest + (day->highest - day->lowest) * kDayCurve[static_cast<std::size_t>(i)] +
                          static_cast<int>(hh % 5) * 0.1 - 0.2);
    const int shift = static_cast<int>(hh % 5) - 2;
    // Goes back to whole twentieths, rounding because the product may fall just short of an
    // integer, then moves by up to two steps. A chance of 0.05 with a shift of -2 would be -1
    // twentieth, which the clamp makes 0.
    w.precipProbability = std::clamp(static_cast<int>(std::lround(chance * 20)) + shift, 0, 20) / 20.0;
    w.weather = day->weather;
    const bool rainy = day->weather == 3 || day->weather == 4 || day->weather == 5 || day->weather == 12;
    // A wet day has its dry spells, cloudy ones.
    if (rainy && w.precipProbability < 0.5) w.weather = 8;
    // The hours 0, 3, 18 and 21 count as night in every season; only codes 1 and 9 are exchanged
    // for a night code.
    const bool night = hour < 6 || hour >= 18;
    if (night && w.weather == 1) w.weather = 2;
    if (night && w.weather == 9) w.weather = 10;
    hours.push_back(w);
  }
  return hours;
}

std::vector<DayWeather> DailyWeatherOf(int cityId, const std::string& date, int count) {
  const std::optional<std::chrono::year_month_day> first = DayOf(date);
  if (!first) return {};
  std::vector<DayWeather> days;
  for (int i = 0; i < count; ++i) {
    // Day arithmetic goes through sys_days, which carries over month and year ends: 2024-02-28
    // plus 2 is 2024-03-01.
    const std::chrono::year_month_day ymd{std::chrono::sys_days(*first) + std::chrono::days(i)};
    const std::string text = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()),
                                         static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    const std::optional<TodayWeather> day = WeatherOf(cityId, text);
    // The date is already valid at this point, so this is the case of a city outside the range;
    // the first round ends it with an empty list.
    if (!day) return {};
    days.push_back({text, day->weather, day->lowest, day->highest,
                    RainChanceOf(day->weather, Hash(text + "@" + std::to_string(cityId)))});
  }
  return days;
}

std::optional<TodayWeather> WeatherOf(int cityId, const std::string& date) {
  int year = 0, month = 0, day = 0;
  if (cityId < 1 || cityId > kWeatherCities) return std::nullopt;
  // The month is used as an array index below, so it must be checked here.
  if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3 || month < 1 || month > 12) return std::nullopt;
  const Climate& climate = kClimates[static_cast<std::size_t>(cityId - 1)];
  // The text itself is hashed, so the same day written without its leading zeros would get other
  // weather. Different parts of this one hash decide the shift, the extra drop of the low and the
  // kind of weather.
  const std::uint32_t h = Hash(date + "#" + std::to_string(cityId));
  // A shift of -2.5 to +2.5 degrees in halves, the same for the high and the low.
  const double shift = static_cast<int>(h % 11) * 0.5 - 2.5;
  TodayWeather today;
  today.highest = climate.highs[static_cast<std::size_t>(month - 1)] + shift;
  today.lowest = climate.lows[static_cast<std::size_t>(month - 1)] + shift - static_cast<int>((h >> 8) % 3) * 0.5;
  const int roll = static_cast<int>((h >> 12) % 100);
  const bool summer = month >= 6 && month <= 9;
  // Out of 100 rolls, 40 are sunny, 22 partly cloudy, 18 cloudy and 20 wet. From June to September
  // the last 5 of the wet ones are thunder; in other months they join the rest.
  if (roll < 40) {
    today.weather = 1;
  } else if (roll < 62) {
    today.weather = 9;
  } else if (roll < 80) {
    today.weather = 8;
  } else if (roll < 95 || !summer) {
    // Snow needs even the high to be at most 1 degree, sleet only the low. A high of 1.5 with a
    // low of -4.5 is therefore sleet.
    today.weather = today.highest <= 1 ? 4 : today.lowest <= 1 ? 5 : 3;
  } else {
    today.weather = 12;
  }
  return today;
}

}  // namespace nk::localserver
