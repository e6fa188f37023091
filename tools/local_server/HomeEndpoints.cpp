#include "tools/local_server/Endpoints.h"

#include <string>

#include "foundation/server/ApiResponseMissionRecord.h"
#include "foundation/server/constants/ErrorCode.h"
#include "tools/local_server/HomeStatus.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/SampleWeather.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// The shop item of the room every companion first stands in.
constexpr int kDefaultBackground = 173;
// What a tap on the companion raises its intimacy by, on so many taps a mission day.
constexpr int kTapIntimacy = 2;
constexpr int kTapsPerDay = 20;
// A daily action that was never done: a date long before any mission day.
constexpr const char* kNever = "2000-01-01 00:00:00";

HomeStore StoreOf(ApiCall& call) { return HomeStore(call.state.database(), call.account->userId); }

ApiReply MissionRecordReply(ApiCall& call) {
  HomeStore store = StoreOf(call);
  MissionRecord record;
  const auto counters = store.Counters();
  const auto counter = [&](const char* name) {
    const auto it = counters.find(name);
    return it == counters.end() ? 0 : static_cast<int>(it->second);
  };
  record.takeover = counter("takeover");
  record.changeing_cloth_flag = counter("changeing_cloth_flag");
  record.login_days = counter("login_days");
  record.get_coin = counter("get_coin");
  record.use_coin = counter("use_coin");
  record.bath_report = counter("bath_report");
  record.listen_trivia = counter("listen_trivia");
  record.check_pedometer = counter("check_pedometer");
  record.alerm_set_flag = counter("alerm_set_flag");
  record.divination = counter("divination");
  record.todo = counter("todo");
  record.review = counter("review");
  record.profile = counter("profile");
  record.sleep_support = counter("sleep_support");
  record.daily_mission_clear = counter("daily_mission_clear");
  record.standard_mission_clear = counter("standard_mission_clear");
  record.costume = counter("costume");
  record.steps = counter("steps");
  record.bath_time = counter("bath_time");
  const auto intimacy = store.Intimacy();
  for (int id = 1; id <= HomeStore::kCharacters; ++id)
    record.intimacy.push_back({id, intimacy[static_cast<std::size_t>(id - 1)]});
  const auto dates = store.Dates();
  const auto date = [&](const char* name) {
    const auto it = dates.find(name);
    return it == dates.end() ? std::string(kNever) : it->second;
  };
  record.divination_up_date = date("divination_up_date");
  record.weather_check_date = date("weather_check_date");
  record.bathing_report_up_date = date("bathing_report_up_date");
  record.sleep_tap_up_date = date("sleep_tap_up_date");
  record.pedometer_up_date = date("pedometer_up_date");
  record.alerm_set_date = date("alerm_set_date");
  ApiResponseMissionRecord reply;
  reply.record = std::move(record);
  Json body = WriteJsonFields(reply);
  body.erase("code");
  return ApiReply::Ok(body);
}

Json RewardRow(const char* idKey, const SampleMission& mission) {
  return {{idKey, mission.id}, {"item_type", mission.rewardType}, {"target_character", 0},
          {"item_value", mission.rewardValue}};
}

ApiReply StandardMissionReply(ApiCall& call) {
  HomeStore store = StoreOf(call);
  const auto claimed = store.ClaimedStandard();
  Json missions = Json::array(), rewards = Json::array();
  for (const SampleMission& m : StandardMissions()) {
    missions.push_back({{"id", m.id},
                        {"mission_type", m.missionType},
                        {"mission_value", m.missionValue},
                        {"target_character", m.targetCharacter},
                        {"mission_term_flg", m.monthly ? 1 : 0},
                        {"mission_end_date", m.monthly ? Json(MonthEndOf(call.now)) : Json(nullptr)},
                        // Never claimed: null, as the operator's server sends it.
                        {"clear_flg", claimed.contains(m.id) ? Json(1) : Json(nullptr)}});
    rewards.push_back(RewardRow("standard_mission_id", m));
  }
  return ApiReply::Ok(Json{{"standardMissionList", missions}, {"standardMissionItemList", rewards}});
}

ApiReply DailyMissionReply(ApiCall& call) {
  HomeStore store = StoreOf(call);
  const std::string day = MissionDayOf(call.now);
  const auto claimed = store.ClaimedDaily(day);
  const std::string digits = day.substr(0, 4) + day.substr(5, 2) + day.substr(8, 2);
  Json missions = Json::array(), rewards = Json::array();
  for (const SampleMission& m : DailyMissionsOn(day)) {
    missions.push_back({{"id", m.id},
                        {"mission_type", m.missionType},
                        {"mission_value", m.missionValue},
                        {"clear_item_receive_flg", 0},
                        {"clear_flg", claimed.contains(m.id) ? 1 : 0},
                        {"mission_date", std::stoi(digits)},
                        {"clear_month", std::stoi(digits.substr(0, 6))},
                        {"clear_date", day}});
    rewards.push_back(RewardRow("daily_mission_id", m));
  }
  return ApiReply::Ok(Json{{"dailyMissionList", missions}, {"dailyMissionItemList", rewards}});
}

ApiReply WeatherToday(ApiCall& call) {
  const int city = StoreOf(call).WeatherCity();
  if (city == 0) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  const std::optional<TodayWeather> today = WeatherOf(city, call.nowText.substr(0, 10));
  if (!today) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  return ApiReply::Ok(Json{{"city_id", city},
                           {"weather", today->weather},
                           {"lowest_tempature", today->lowest},
                           {"highest_tempature", today->highest}});
}

// The companion, or the first character while none was chosen (as the app shows it).
int CompanionOf(ApiCall& call) {
  const int id = ProfileStore(call.state.database()).Find(call.account->userId).homeCharacter;
  return id >= 1 && id <= HomeStore::kCharacters ? id : 1;
}

// A tap on the companion: its intimacy grows on the day's first taps and then stays.
ApiReply SetCharacterIntimacy(ApiCall& call) {
  HomeStore store = StoreOf(call);
  const int companion = CompanionOf(call);
  int intimacy = store.Intimacy()[static_cast<std::size_t>(companion - 1)];
  const std::string day = MissionDayOf(call.now);
  if (store.TapsOn(day) < kTapsPerDay) {
    store.CountTap(day);
    intimacy += kTapIntimacy;
    store.SetIntimacy(companion, intimacy);
  }
  return ApiReply::Ok(Json{{"intimacy", intimacy}, {"character_id", companion}});
}

ApiReply SetWeatherCity(ApiCall& call) {
  const auto city = IntField(call.request, "city_id");
  if (!city || *city < 1 || *city > kWeatherCities) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  StoreOf(call).SetWeatherCity(static_cast<int>(*city));
  return ApiReply::Ok();
}

}  // namespace

void FillHomeStatus(ApiCall& call, ApiResponseUserStatus& status) {
  HomeStore store = StoreOf(call);
  const auto intimacy = store.Intimacy();
  status.character_intimacy.clear();
  for (int id = 1; id <= HomeStore::kCharacters; ++id)
    status.character_intimacy.push_back({intimacy[static_cast<std::size_t>(id - 1)], id});
  // The room everyone starts in, until the shop keeps the background the user chose.
  if (status.home_character.background == 0) status.home_character.background = kDefaultBackground;
  const int companion = status.home_character.id;
  if (companion >= 1 && companion <= HomeStore::kCharacters)
    status.home_character.intimacy = intimacy[static_cast<std::size_t>(companion - 1)];
  HomeStore::Badges badges = store.GetBadges();
  if (!store.BadgesOrdered()) {
    const NoticeBadges notices = NoticeBadgesOf(call);
    badges.info = notices.unread ? 1 : 0;
    badges.present = notices.unreceived ? 1 : 0;
  }
  status.badges = {badges.memory, badges.shop, badges.info, badges.present};
  status.weather.city_id = store.WeatherCity();
  const std::string day = MissionDayOf(call.now);
  if (store.Dates()["login_day"] != day) {
    store.AddToCounter("login_days", 1);
    store.SetDate("login_day", day);
  }
}

void RegisterHomeEndpoints(EndpointTable& table) {
  table.Add("get_mission_record.php", TokenRule::Required, MissionRecordReply);
  table.Add("get_standard_mission.php", TokenRule::Required, StandardMissionReply);
  table.Add("get_daily_mission.php", TokenRule::Required, DailyMissionReply);
  table.Add("get_weather_today.php", TokenRule::Required, WeatherToday);
  table.Add("set_weather_city.php", TokenRule::Required, SetWeatherCity);
  table.Add("set_character_intimacy.php", TokenRule::Required, SetCharacterIntimacy);
}

}  // namespace nk::localserver
