/*
 * Reads the mission record reply into its nested record. The outer reader takes the result code
 * through the base and then the object under "record"; the record's own reader takes the counters,
 * the lists and the dates from inside that object. Record and IntimacyData are aliases, so the
 * functions here define the members of MissionRecord itself.
 */
#include "foundation/server/ApiResponseMissionRecord.h"

#include "foundation/server/ReplyFields.h"

namespace nk {

void ApiResponseMissionRecord::IntimacyData::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "character_id", character_id);
  ReadReplyField(object, "intimacy", intimacy);
}

// The literals are the reply's keys, unusual spellings included; changing one makes its field look
// for another key.
void ApiResponseMissionRecord::Record::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "record", record);
  ReadReplyField(object, "takeover", takeover);
  ReadReplyField(object, "changeing_cloth_flag", changeing_cloth_flag);
  ReadReplyField(object, "login_days", login_days);
  ReadReplyField(object, "get_coin", get_coin);
  ReadReplyField(object, "use_coin", use_coin);
  ReadReplyField(object, "bath_report", bath_report);
  ReadReplyField(object, "listen_trivia", listen_trivia);
  ReadReplyField(object, "check_pedometer", check_pedometer);
  ReadReplyField(object, "alerm_set_flag", alerm_set_flag);
  ReadReplyField(object, "divination", divination);
  ReadReplyField(object, "todo", todo);
  ReadReplyField(object, "review", review);
  ReadReplyField(object, "profile", profile);
  ReadReplyField(object, "sleep_support", sleep_support);
  ReadReplyField(object, "daily_mission_clear", daily_mission_clear);
  ReadReplyField(object, "standard_mission_clear", standard_mission_clear);
  ReadReplyField(object, "costume", costume);
  ReadReplyField(object, "steps", steps);
  ReadReplyField(object, "bath_time", bath_time);
  ReadReplyField(object, "read_scenario", read_scenario);
  ReadReplyField(object, "intimacy", intimacy);
  // The six dates stay as text here; this reader neither parses nor checks them.
  ReadReplyField(object, "divination_up_date", divination_up_date);
  ReadReplyField(object, "weather_check_date", weather_check_date);
  ReadReplyField(object, "bathing_report_up_date", bathing_report_up_date);
  ReadReplyField(object, "sleep_tap_up_date", sleep_tap_up_date);
  ReadReplyField(object, "pedometer_up_date", pedometer_up_date);
  ReadReplyField(object, "alerm_set_date", alerm_set_date);
}

void ApiResponseMissionRecord::ReadFrom(const nlohmann::json& object) {
  ApiResponseBase::ReadFrom(object);
  // This "record" is the whole nested object, while the key of the same name inside it is a plain
  // counter.
  ReadReplyField(object, "record", record);
}

}  // namespace nk
