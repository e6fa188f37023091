// The server's own sample weather: today's weather of each of the app's ten weather areas,
// made from a monthly climate of the city and a fixed hash of the date, so a day has the same
// weather all day and on every run. Codes are the app's weather codes (1 sunny, 3 rain,
// 4 snow, 5 sleet, 8 cloudy, 9 partly cloudy, 12 thunder and rain).
#pragma once

#include <optional>
#include <string>

namespace nk::localserver {

struct TodayWeather {
  int weather = 0;
  // Degrees Celsius, in halves.
  double lowest = 0;
  double highest = 0;
};

// The number of weather areas; ids are 1 to this.
inline constexpr int kWeatherCities = 10;

// Nothing for a city outside 1 to kWeatherCities or a date that is not "yyyy-MM-dd".
std::optional<TodayWeather> WeatherOf(int cityId, const std::string& date);

}  // namespace nk::localserver
