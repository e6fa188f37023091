/*
 * Answers two forecast requests for the city the account has chosen. Both handlers look up the
 * city, turn the request's date into the form the sample climate takes, and copy the resulting
 * rows into reply structs whose members are listed in NK_FIELDS. A missing city is reported before
 * a bad date, and an empty forecast counts as a bad parameter. The hourly handler also records the
 * time of the look in the store; the daily one does not.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/SampleWeather.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// The days of the week's forecast, today's first.
constexpr int kForecastDays = 7;

// GetWeatherTime fills this by position, so the order of the members has to match the braces
// there.
struct HourRow {
  std::string weather_time;
  double temperature = 0;
  double precipProbability = 0;
  int weather = 0;

  NK_FIELDS(weather_time, temperature, precipProbability, weather)
};

struct HourlyReply {
  std::vector<HourRow> weatherTime;

  NK_FIELDS(weatherTime)
};

// Filled by position in GetWeatherDaily: the lowest temperature comes before the highest, and
// since both are doubles a swap would still compile.
struct DayRow {
  std::string weather_date;
  int weather_code = 0;
  double temp_min = 0;
  double temp_max = 0;
  double precipProbability = 0;

  NK_FIELDS(weather_date, weather_code, temp_min, temp_max, precipProbability)
};

struct DailyReply {
  std::vector<DayRow> weatherDaily;

  NK_FIELDS(weatherDaily)
};

// "yyyy/MM/dd" of the request as "yyyy-MM-dd"; none for anything else.
std::optional<std::string> DayOf(const nlohmann::ordered_json& request) {
  const std::optional<std::string> date = TextField(request, "date");
  int year = 0, month = 0, day = 0;
  char end = 0;
  // The closing %c catches leftovers: "2024/3/5" converts three values and becomes "2024-03-05",
  // "2024/03/05x" converts four and is refused, and "2024/03" converts two and is refused as well.
  if (!date || std::sscanf(date->c_str(), "%4d/%2d/%2d%c", &year, &month, &day, &end) != 3) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

// Looking at the forecast is the daily mission "check the weather".
ApiReply GetWeatherTime(ApiCall& call) {
  HomeStore store(call.state.database(), call.account->userId);
  const int city = store.WeatherCity();
  if (city == 0) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  const std::optional<std::string> day = DayOf(call.request);
  if (!day) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const std::vector<HourWeather> hours = HourlyWeatherOf(city, *day);
  if (hours.empty()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  HourlyReply reply;
  // Hour 9 goes out as "09:00:00"; minutes and seconds are fixed at zero.
  for (const HourWeather& h : hours)
    reply.weatherTime.push_back({fmt::format("{:02}:00:00", h.hour), h.temperature, h.precipProbability, h.weather});
  // Reached only when a forecast was found, so a refused request does not mark the mission.
  store.SetDate("weather_check_date", call.nowText);
  return ApiReply::Ok(reply);
}

ApiReply GetWeatherDaily(ApiCall& call) {
  const int city = HomeStore(call.state.database(), call.account->userId).WeatherCity();
  if (city == 0) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  const std::optional<std::string> day = DayOf(call.request);
  if (!day) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const std::vector<DayWeather> days = DailyWeatherOf(city, *day, kForecastDays);
  if (days.empty()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  DailyReply reply;
  for (const DayWeather& d : days)
    reply.weatherDaily.push_back({d.date, d.weather, d.lowest, d.highest, d.precipProbability});
  return ApiReply::Ok(reply);
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_weather_time.php", TokenRule::Required, GetWeatherTime);
  table.Add("get_weather_daily.php", TokenRule::Required, GetWeatherDaily);
}

}  // namespace

// The forecast of the account's weather area (kept by the home's store), by the hour and by
// the day, from the sample climate.
ServerFeature WeatherFeature() { return {{}, AddEndpoints}; }

}  // namespace nk::localserver
