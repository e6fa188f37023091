// The reply of get_mission_record.php: the counters and dates the missions test against.
#pragma once

#include <string>
#include <vector>

#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseMissionRecord : ApiResponseBase {
  struct IntimacyData {
    int character_id = 0;
    int intimacy = 0;
    void ReadFrom(const nlohmann::json& object);
  };
  struct Record {
    int record = 0;
    int takeover = 0;
    int changeing_cloth_flag = 0;
    int login_days = 0;
    int get_coin = 0;
    int use_coin = 0;
    int bath_report = 0;
    int listen_trivia = 0;
    int check_pedometer = 0;
    int alerm_set_flag = 0;
    int divination = 0;
    int todo = 0;
    int review = 0;
    int profile = 0;
    int sleep_support = 0;
    int daily_mission_clear = 0;
    int standard_mission_clear = 0;
    int costume = 0;
    int steps = 0;
    int bath_time = 0;
    // Ids of the scenarios read.
    std::vector<int> read_scenario;
    std::vector<IntimacyData> intimacy;
    std::string divination_up_date;
    std::string weather_check_date;
    std::string bathing_report_up_date;
    std::string sleep_tap_up_date;
    std::string pedometer_up_date;
    std::string alerm_set_date;
    void ReadFrom(const nlohmann::json& object);
  };

  Record record;

  void ReadFrom(const nlohmann::json& object);
};

}  // namespace nk
