/*
 * Turns the server's JSON lists into rows of text and reads numbers and times out of them on
 * demand. ReadList flattens a reply and SortedBy orders it by When; the tabs then read values
 * through Degrees, Percent, IntOf and SingleOf, which all rest on Single. Text that can't be read
 * gives an empty optional rather than a default, so callers can hide the entry.
 */
#include "life_tools/weather/WeatherReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/Rounding.h"

namespace nk {

std::optional<float> WeatherReading::Single(std::string_view text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  float value = 0;
  const auto [at, error] = std::from_chars(begin, end, value);
  // from_chars accepts "inf" and "nan" and stops at the first foreign character, hence the checks
  // for a finite value and for the end: "12C" gives none.
  if (error != std::errc() || at != end || begin == end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> WeatherReading::SingleOf(const Row& row, const std::string& key) {
  const auto it = row.find(key);
  if (it == row.end()) return std::nullopt;
  return Single(it->second);
}

std::optional<int> WeatherReading::IntOf(const Row& row, const std::string& key) {
  const std::optional<float> value = SingleOf(row, key);
  // The limits keep the cast to int in range. The cast cuts the fraction, so "3.9" gives 3.
  if (!value || *value < -1e6f || *value > 1e6f) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> WeatherReading::Degrees(std::string_view text) {
  const std::optional<float> value = Single(text);
  if (!value || *value < -1e6f || *value > 1e6f) return std::nullopt;
  return static_cast<int>(RoundHalfEven(*value));
}

std::optional<int> WeatherReading::Percent(std::string_view text) {
  const std::optional<float> value = Single(text);
  if (!value || *value < -1e6f || *value > 1e6f) return std::nullopt;
  // "0.25" becomes 2.5, then 3, and ends as 30. "0.35" lies just below that value in single
  // precision, so it rounds down to 3 and also ends as 30.
  const double tenths = RoundHalfAwayFromZero(static_cast<double>(*value) * 10) / 10;
  return static_cast<int>(std::trunc(100 * tenths));
}

std::optional<DateTime> WeatherReading::When(const Row& row, const std::string& key, DateTime today) {
  const auto it = row.find(key);
  if (it == row.end()) return std::nullopt;
  // Subtracting the parsed value's own date leaves the time of day, which is then moved onto
  // today.
  if (const std::optional<DateTime> time = ParseDateTimeExact(it->second, "HH:mm:ss"))
    return today.Date() + (*time - time->Date());
  return ParseDateTime(it->second);
}

std::vector<WeatherReading::Row> WeatherReading::ReadList(const nlohmann::json& reply, std::string_view key) {
  std::vector<Row> rows;
  const auto list = reply.find(key);
  if (list == reply.end() || !list->is_array()) {
    Log::Error("weather: the reply has no list \"{}\"", key);
    return rows;
  }
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object()) continue;
    Row row;
    for (const auto& [name, value] : entry.items()) {
      // A dropped null later reads as a missing value. Strings are copied directly because dump()
      // would put quotes around them; a number such as 21.5 becomes "21.5".
      if (value.is_null()) continue;
      row[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<WeatherReading::Row> WeatherReading::SortedBy(std::vector<Row> rows, const std::string& key,
                                                          DateTime today) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    return When(a, key, today).value_or(DateTime::MinValue()) < When(b, key, today).value_or(DateTime::MinValue());
  });
  return rows;
}

}  // namespace nk
