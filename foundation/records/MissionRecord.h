// The user's mission record as get_mission_record.php carries it: the counters and dates the
// missions test against. The server client reads it, the cache repository keeps it.
#pragma once

#include <string>
#include <vector>

#include "platform/fields/Fields.h"

namespace nk {

struct MissionRecord {
  struct IntimacyData {
    int character_id = 0;
    int intimacy = 0;

    NK_FIELDS(character_id, intimacy)
  };

  // What the user has done, as the missions count it.
  int record = 0, takeover = 0, changeing_cloth_flag = 0, login_days = 0, get_coin = 0, use_coin = 0;
  int bath_report = 0, listen_trivia = 0, check_pedometer = 0, alerm_set_flag = 0, divination = 0, todo = 0;
  int review = 0, profile = 0, sleep_support = 0, daily_mission_clear = 0, standard_mission_clear = 0;
  int costume = 0, steps = 0, bath_time = 0;
  // Ids of the scenarios read.
  std::vector<int> read_scenario;
  std::vector<IntimacyData> intimacy;
  // The days on which the daily actions last counted, as date texts.
  std::string divination_up_date, weather_check_date, bathing_report_up_date;
  std::string sleep_tap_up_date, pedometer_up_date, alerm_set_date;

  NK_FIELDS(record, takeover, changeing_cloth_flag, login_days, get_coin, use_coin, bath_report, listen_trivia,
            check_pedometer, alerm_set_flag, divination, todo, review, profile, sleep_support, daily_mission_clear,
            standard_mission_clear, costume, steps, bath_time, read_scenario, intimacy, divination_up_date,
            weather_check_date, bathing_report_up_date, sleep_tap_up_date, pedometer_up_date, alerm_set_date)
};

}  // namespace nk
