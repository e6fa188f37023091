// Server data kept for the session (weather rows, the mission record) and the texts of the
// scheduled alarm notifications, which are saved so that they can be cancelled later.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/MissionRecord.h"
#include "platform/text/DateTime.h"

namespace nk {

struct CacheRepository {
  static constexpr std::string_view kClassName = "CacheRepository";
  // One weather row by its reply keys, each value in its text form.
  using WeatherRow = std::map<std::string, std::string>;

  DateTime lastWeaterTodayApiCallTime = DateTime::MinValue();
  std::optional<std::vector<WeatherRow>> weatherTimeApiCacheToday;
  std::optional<std::vector<WeatherRow>> weatherTimeApiCacheTomorrow;
  std::optional<std::vector<WeatherRow>> weatherDailyApiCache;
  std::optional<MissionRecord> missionRecord;
  // Saved: the body of each alarm slot's scheduled notification; none until first set.
  std::optional<std::vector<std::string>> alarmBody;

  template <class Self, class V>
  static void VisitSaved(Self& self, V& v) {
    v.Field("alarmBody", self.alarmBody);
  }
};

}  // namespace nk
