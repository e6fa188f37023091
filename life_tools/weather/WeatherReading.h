// How the weather screen reads the forecast's values, each given in its text form: degrees
// rounded half to even, the rain chance as a percentage in tens, and the lists of entries
// in time order. The cache keeps the entries as the server gave them (CacheRepository).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/persist/CacheRepository.h"
#include "platform/text/DateTime.h"

namespace nk {

class WeatherReading {
 public:
  using Row = CacheRepository::WeatherRow;

  // The text as a single-precision number; none for a text that is no finite number.
  static std::optional<float> Single(std::string_view text);
  // The value under key of a row as Single reads it; none when the row lacks it.
  static std::optional<float> SingleOf(const Row& row, const std::string& key);
  static std::optional<int> IntOf(const Row& row, const std::string& key);
  // A temperature as a row shows it: the single-precision value rounded half to even.
  static std::optional<int> Degrees(std::string_view text);
  // The hourly rain chance (a fraction) as a row shows it: the single-precision value,
  // rounded to one decimal half away from zero in double precision, times 100, truncated; a
  // multiple of 10.
  static std::optional<int> Percent(std::string_view text);
  // A date or time text ("12:00:00" is today at noon, as the runtime reads it); none for
  // anything else.
  static std::optional<DateTime> When(const Row& row, const std::string& key, DateTime today);

  // The list under key of a reply, each entry's values in their text form; an entry that is
  // no object is left out. Empty (logged) when the reply lacks the list or it is no list.
  static std::vector<Row> ReadList(const nlohmann::json& reply, std::string_view key);
  // The entries in ascending order of their time under key (entries whose time does not
  // read come first, in their order); equal times keep their order.
  static std::vector<Row> SortedBy(std::vector<Row> rows, const std::string& key, DateTime today);
};

}  // namespace nk
