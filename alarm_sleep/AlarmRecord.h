// One alarm slot as the server keeps it (get_alarm_all.php, get_alarm_detail.php and
// set_alarm.php), its keys in the order set_alarm.php sends them, and its copy into and out
// of the app's slot record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alarm_sleep/AlarmManager.h"
#include "platform/fields/Fields.h"

namespace nk {

struct AlarmRecord {
  int alarm_id = 0;
  int active_flg = 0;
  std::string alarm_time;
  int wakeup_flg = 0;
  int day_flg = 0;
  int day_flg_mon = 0, day_flg_tue = 0, day_flg_wed = 0, day_flg_thu = 0, day_flg_fri = 0, day_flg_sat = 0;
  int day_flg_sun = 0;
  // Written with at most two decimals, so 0.8 goes out as 0.8 and 1 as 1.
  double volume = 0;
  int snooze_flg = 0;
  int snooze_interval = 0;

  NK_FIELDS(alarm_id, active_flg, alarm_time, wakeup_flg, day_flg, day_flg_mon, day_flg_tue, day_flg_wed,
            day_flg_thu, day_flg_fri, day_flg_sat, day_flg_sun, volume, snooze_flg, snooze_interval)

  // The row read through its values' text forms; none (logged) for a row that is not an
  // alarm of slot 1 to 5 with a time of day.
  static std::optional<AlarmRecord> Read(const nlohmann::json& row);
  // The rows of a reply's "alarm" list that read; an absent or malformed list gives none.
  static std::vector<AlarmRecord> ReadList(const nlohmann::json& reply);
  // The "alarm" object of set_alarm.php.
  nlohmann::ordered_json ToRequest() const;

  // The slot record's fields (all but addDay, which the record lacks).
  void CopyTo(AlarmManager::AlarmCallTime& slot) const;
  static AlarmRecord From(int alarmId, const AlarmManager::AlarmCallTime& slot);
};

}  // namespace nk
