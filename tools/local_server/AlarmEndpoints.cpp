#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "tools/local_server/AlarmStore.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// Why a request cannot be taken; nothing of it is kept then.
struct Refused {};

constexpr const char* kWeekdayKeys[7] = {"day_flg_sun", "day_flg_mon", "day_flg_tue", "day_flg_wed",
                                         "day_flg_thu", "day_flg_fri", "day_flg_sat"};

Json SlotJson(const AlarmSlot& s) {
  Json row;
  row["alarm_id"] = s.alarmId;
  row["active_flg"] = s.active;
  row["alarm_time"] = s.time;
  row["wakeup_flg"] = s.wakeup;
  row["day_flg"] = s.repeat;
  for (int d = 0; d < 7; ++d) row[kWeekdayKeys[d]] = s.weekdays[static_cast<std::size_t>(d)];
  row["snooze_flg"] = s.snooze;
  row["snooze_interval"] = s.snoozeInterval;
  row["volume"] = s.volumePercent / 100.0;
  return row;
}

int IntIn(const Json& object, std::string_view key, std::int64_t low, std::int64_t high) {
  const std::optional<std::int64_t> value = IntField(object, key);
  if (!value || *value < low || *value > high) throw Refused{};
  return static_cast<int>(*value);
}

// 0 or 1; the app sends its switches as 0 and 1, integers or floats.
int Flag(const Json& object, std::string_view key) {
  const std::optional<std::string> text = TextField(object, key);
  if (!text) throw Refused{};
  if (*text == "0" || *text == "0.0") return 0;
  if (*text == "1" || *text == "1.0") return 1;
  throw Refused{};
}

// "H:M" or "H:M:S", written back as "HH:mm".
std::string TimeOf(const Json& object) {
  const std::optional<std::string> text = TextField(object, "alarm_time");
  if (!text) throw Refused{};
  int h = -1, m = -1, sec = 0;
  char rest = 0;
  const int read = std::sscanf(text->c_str(), "%d:%d:%d%c", &h, &m, &sec, &rest);
  if ((read != 2 && read != 3) || h < 0 || h > 23 || m < 0 || m > 59) throw Refused{};
  return fmt::format("{:02}:{:02}", h, m);
}

int VolumePercent(const Json& object) {
  const std::optional<std::string> text = TextField(object, "volume");
  if (!text) throw Refused{};
  char* end = nullptr;
  const double volume = std::strtod(text->c_str(), &end);
  if (end == text->c_str() || *end != '\0' || !(volume >= 0 && volume <= 1)) throw Refused{};
  return static_cast<int>(std::lround(volume * 100));
}

AlarmSlot ReadSlot(const Json& request) {
  const auto it = request.find("alarm");
  if (it == request.end() || !it->is_object()) throw Refused{};
  const Json& alarm = *it;
  AlarmSlot s;
  s.alarmId = IntIn(alarm, "alarm_id", 1, AlarmStore::kSlots);
  // Anything but 1 is off, as the app reads it.
  s.active = IntField(alarm, "active_flg") == std::optional<std::int64_t>(1) ? 1 : 0;
  s.time = TimeOf(alarm);
  s.wakeup = Flag(alarm, "wakeup_flg");
  s.repeat = Flag(alarm, "day_flg");
  for (int d = 0; d < 7; ++d) s.weekdays[static_cast<std::size_t>(d)] = Flag(alarm, kWeekdayKeys[d]);
  s.volumePercent = VolumePercent(alarm);
  s.snooze = Flag(alarm, "snooze_flg");
  s.snoozeInterval = IntIn(alarm, "snooze_interval", 0, 60);
  return s;
}

// The five slots in alarm_id order.
ApiReply GetAlarmAll(ApiCall& call) {
  Json list = Json::array();
  for (const AlarmSlot& s : AlarmStore(call.state.database(), call.account->userId).All()) list.push_back(SlotJson(s));
  return ApiReply::Ok(Json{{"alarm", list}});
}

// {"alarm_id"}: that slot alone, as a list of one.
ApiReply GetAlarmDetail(ApiCall& call) {
  const std::optional<std::int64_t> id = IntField(call.request, "alarm_id");
  if (!id || *id < 1 || *id > AlarmStore::kSlots) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const auto slots = AlarmStore(call.state.database(), call.account->userId).All();
  return ApiReply::Ok(Json{{"alarm", Json::array({SlotJson(slots[static_cast<std::size_t>(*id - 1)])})}});
}

// The slots switched on, in alarm_id order: the sleep screen asks whether any is set.
ApiReply GetAlarmSleep(ApiCall& call) {
  Json list = Json::array();
  for (const AlarmSlot& s : AlarmStore(call.state.database(), call.account->userId).All())
    if (s.active == 1) list.push_back(Json{{"alarm_id", s.alarmId}, {"alarm_time", s.time}});
  return ApiReply::Ok(Json{{"alarm", list}});
}

// {"alarm": the fifteen values}: checked whole before anything is kept. An alarm switched on
// counts for the alarm missions.
ApiReply SetAlarm(ApiCall& call) {
  AlarmSlot slot;
  try {
    slot = ReadSlot(call.request);
  } catch (const Refused&) {
    return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  }
  AlarmStore(call.state.database(), call.account->userId).Save(slot);
  if (slot.active == 1) {
    HomeStore home(call.state.database(), call.account->userId);
    home.AddToCounter("alerm_set_flag", 1);
    home.SetDate("alerm_set_date", call.nowText);
  }
  return ApiReply::Ok();
}

// The sleep tap: the first of each server day gives kSleepTapReward, any later one the totals
// as they are; each counts for the sleep missions.
ApiReply SetSleepTap(ApiCall& call) {
  HomeStore home(call.state.database(), call.account->userId);
  const std::string today = call.nowText.substr(0, 10);
  const auto dates = home.Dates();
  const auto last = dates.find("sleep_tap_up_date");
  const bool first = last == dates.end() || last->second.substr(0, 10) != today;
  home.AddToCounter("sleep_support", 1);
  home.SetDate("sleep_tap_up_date", call.nowText);
  return GrantCompanionReward(call, first ? kSleepTapReward : BathReward{});
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_alarm_all.php", TokenRule::Required, GetAlarmAll);
  table.Add("get_alarm_detail.php", TokenRule::Required, GetAlarmDetail);
  table.Add("get_alarm_sleep.php", TokenRule::Required, GetAlarmSleep);
  table.Add("set_alarm.php", TokenRule::Required, SetAlarm);
  table.Add("set_sleep_tap.php", TokenRule::Required, SetSleepTap);
}

}  // namespace

// The five alarm slots of an account and its sleep taps.
ServerFeature AlarmFeature() { return {AlarmStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
