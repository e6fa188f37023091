// The server's own sample weather: the weather of each of the app's ten weather areas by
// day and by the hour, made from a monthly climate of the city and a fixed hash of the date,
// so a day has the same weather all day and on every run, and the seasons and days differ.
// Codes are the app's weather codes (1 sunny, 2 clear night, 3 rain, 4 snow, 5 sleet,
// 8 cloudy, 9 partly cloudy, 10 partly cloudy at night, 12 thunder and rain).
#pragma once

#include <optional>
#include <string>
#include <vector>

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

struct HourWeather {
  int hour = 0;
  // Degrees Celsius to a tenth.
  double temperature = 0;
  // The chance of rain, 0 to 1 in steps of 0.05.
  double precipProbability = 0;
  int weather = 0;
};
// Every third hour of the day from 00:00: the low before dawn, the high in the afternoon,
// the night codes after dark. Empty where WeatherOf has nothing.
std::vector<HourWeather> HourlyWeatherOf(int cityId, const std::string& date);

struct DayWeather {
  // "yyyy-MM-dd".
  std::string date;
  int weather = 0;
  double lowest = 0;
  double highest = 0;
  double precipProbability = 0;
};
// The day and the days after it, count in all. Empty where WeatherOf has nothing.
std::vector<DayWeather> DailyWeatherOf(int cityId, const std::string& date, int count);

}  // namespace nk::localserver
