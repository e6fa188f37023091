#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/server/ApiResponseMissionRecord.h"
#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "platform/fields/JsonFieldReader.h"
#include "tools/local_server/HomeStatus.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/SampleWeather.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ServerTime.h"
#include "tools/local_server/StoryStore.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// The shop item of the room every companion first stands in.
constexpr int kDefaultBackground = 173;
// What a tap on the companion raises its intimacy by, on so many taps a mission day.
constexpr int kTapIntimacy = 2;
constexpr int kTapsPerDay = 20;
// A daily action that was never done: a date long before any mission day.
constexpr const char* kNever = "2000-01-01 00:00:00";

// The reply rows of the missions, weather and taps.
struct StandardMissionRow {
  int id = 0;
  int mission_type = 0;
  int mission_value = 0;
  int target_character = 0;
  int mission_term_flg = 0;
  // A monthly mission's deadline; null for the others.
  std::optional<std::string> mission_end_date;
  // 1 once claimed; never claimed: null, as the operator's server sends it.
  std::optional<int> clear_flg;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    NK_FOR_EACH(NK_FIELD_OF_SELF, id, mission_type, mission_value, target_character, mission_term_flg)
    v.Field("mission_end_date", self.mission_end_date, EmptyField::Null);
    v.Field("clear_flg", self.clear_flg, EmptyField::Null);
  }
};

struct StandardMissionReward {
  int standard_mission_id = 0;
  int item_type = 0;
  int target_character = 0;
  int item_value = 0;

  NK_FIELDS(standard_mission_id, item_type, target_character, item_value)
};

struct StandardMissionReply {
  std::vector<StandardMissionRow> standardMissionList;
  std::vector<StandardMissionReward> standardMissionItemList;

  NK_FIELDS(standardMissionList, standardMissionItemList)
};

struct DailyMissionRow {
  int id = 0;
  int mission_type = 0;
  int mission_value = 0;
  int clear_item_receive_flg = 0;
  int clear_flg = 0;
  // The mission day as yyyyMMdd and yyyyMM, and as "yyyy-MM-dd".
  int mission_date = 0;
  int clear_month = 0;
  std::string clear_date;

  NK_FIELDS(id, mission_type, mission_value, clear_item_receive_flg, clear_flg, mission_date, clear_month, clear_date)
};

struct DailyMissionReward {
  int daily_mission_id = 0;
  int item_type = 0;
  int target_character = 0;
  int item_value = 0;

  NK_FIELDS(daily_mission_id, item_type, target_character, item_value)
};

struct DailyMissionReply {
  std::vector<DailyMissionRow> dailyMissionList;
  std::vector<DailyMissionReward> dailyMissionItemList;

  NK_FIELDS(dailyMissionList, dailyMissionItemList)
};

struct WeatherReply {
  int city_id = 0;
  int weather = 0;
  double lowest_tempature = 0;
  double highest_tempature = 0;

  NK_FIELDS(city_id, weather, lowest_tempature, highest_tempature)
};

struct IntimacyReply {
  int intimacy = 0;
  int character_id = 0;

  NK_FIELDS(intimacy, character_id)
};

// Sets every date of a mission record (its text fields) to a daily action never done.
struct NeverDone {
  void Field(std::string_view, std::string& date) const { date = kNever; }
  template <class T>
  void Field(std::string_view, T&) const {}
};

HomeStore StoreOf(ApiCall& call) { return HomeStore(call.state.database(), call.account->userId); }

// The stored counters and dates are read by their reply keys through the record's field
// list; what was never stored is 0 and never.
ApiReply GetMissionRecord(ApiCall& call) {
  HomeStore store = StoreOf(call);
  ApiResponseMissionRecord reply;
  MissionRecord& record = reply.record;
  const NeverDone never;
  MissionRecord::Fields(record, never);
  nlohmann::json counters = nlohmann::json::object();
  for (const auto& [name, value] : store.Counters()) counters[name] = value;
  ReadJsonFields(counters, record, "mission counter");
  nlohmann::json dates = nlohmann::json::object();
  for (const auto& [name, when] : store.Dates()) dates[name] = when;
  ReadJsonFields(dates, record, "mission date");
  const auto intimacy = store.Intimacy();
  for (int id = 1; id <= HomeStore::kCharacters; ++id)
    record.intimacy.push_back({id, intimacy[static_cast<std::size_t>(id - 1)]});
  record.read_scenario = StoryStore(call.state.database(), call.account->userId).ReadIds();
  return ApiReply::Ok(reply);
}

ApiReply GetStandardMissions(ApiCall& call) {
  const auto claimed = StoreOf(call).ClaimedStandard();
  StandardMissionReply reply;
  for (const SampleMission& m : StandardMissions()) {
    StandardMissionRow row{m.id, m.missionType, m.missionValue, m.targetCharacter, m.monthly ? 1 : 0, {}, {}};
    if (m.monthly) row.mission_end_date = MonthEndOf(call.now);
    if (claimed.contains(m.id)) row.clear_flg = 1;
    reply.standardMissionList.push_back(std::move(row));
    reply.standardMissionItemList.push_back({m.id, m.rewardType, 0, m.rewardValue});
  }
  return ApiReply::Ok(reply);
}

ApiReply GetDailyMissions(ApiCall& call) {
  const std::string day = MissionDayOf(call.now);
  const auto claimed = StoreOf(call).ClaimedDaily(day);
  const std::string digits = day.substr(0, 4) + day.substr(5, 2) + day.substr(8, 2);
  DailyMissionReply reply;
  for (const SampleMission& m : DailyMissionsOn(day)) {
    reply.dailyMissionList.push_back({m.id, m.missionType, m.missionValue, 0, claimed.contains(m.id) ? 1 : 0,
                                      std::stoi(digits), std::stoi(digits.substr(0, 6)), day});
    reply.dailyMissionItemList.push_back({m.id, m.rewardType, 0, m.rewardValue});
  }
  return ApiReply::Ok(reply);
}

ApiReply WeatherToday(ApiCall& call) {
  const int city = StoreOf(call).WeatherCity();
  if (city == 0) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  const std::optional<TodayWeather> today = WeatherOf(city, call.nowText.substr(0, 10));
  if (!today) return ApiReply::Error(ErrorCode::WEATHER_CITY_NOT_SET);
  return ApiReply::Ok(WeatherReply{city, today->weather, today->lowest, today->highest});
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
  return ApiReply::Ok(IntimacyReply{intimacy, companion});
}

ApiReply SetWeatherCity(ApiCall& call) {
  const auto city = IntField(call.request, "city_id");
  if (!city || *city < 1 || *city > kWeatherCities) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  StoreOf(call).SetWeatherCity(static_cast<int>(*city));
  return ApiReply::Ok();
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_mission_record.php", TokenRule::Required, GetMissionRecord);
  table.Add("get_standard_mission.php", TokenRule::Required, GetStandardMissions);
  table.Add("get_daily_mission.php", TokenRule::Required, GetDailyMissions);
  table.Add("get_weather_today.php", TokenRule::Required, WeatherToday);
  table.Add("set_weather_city.php", TokenRule::Required, SetWeatherCity);
  table.Add("set_character_intimacy.php", TokenRule::Required, SetCharacterIntimacy);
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

ServerFeature HomeFeature() { return {HomeStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
