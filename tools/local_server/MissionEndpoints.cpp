// The mission claims. A claim names missions by id, each with "clear_flg" 1; the server gives
// their rewards when every one of them is offered to the account (a standard mission, or a
// daily mission of the current mission day) and met by what the account did, as its mission
// record tells; otherwise it gives nothing and answers PARAMETER_INVALID. A mission already
// claimed is passed over, so a claim sent twice counts once and its second answer is the
// totals as they stand. Claims count in the record's "standard_mission_clear" and
// "daily_mission_clear". The reply holds the new totals.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/RewardGrant.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kSelfReport = 7, kBathTime = 26;

struct ClaimReply {
  std::int64_t exp = 0;
  std::int64_t coin = 0;

  NK_FIELDS(exp, coin)
};

enum class Category { Standard, Daily };
enum class Count { One, Many };

// Whether the record says the mission is done now: a daily mission's date lies in the
// current mission day, a standard mission's counter reached its target (1 for the kinds that
// are done or not). Kinds that read no
// counter of the record are taken as the app judged them.
bool Met(HomeStore& store, const SampleMission& mission, Category category, const std::string& missionDay) {
  const bool daily = category == Category::Daily;
  if (daily && mission.missionType == kSelfReport) return true;
  const std::string key(RecordKeyOf(daily, mission.missionType));
  if (daily) return !key.empty() && store.Dates()[key] >= missionDay + " 04:00:00";
  if (key.empty()) return true;
  std::int64_t progress = store.Counters()[key];
  if (mission.missionType == kBathTime) progress /= 60;
  const bool flag = mission.missionType == 4 || mission.missionType == 6 || mission.missionType == 14;
  return progress >= (flag ? 1 : mission.missionValue);
}

// The ids of the request's "mission": one object, or a list of them.
std::optional<std::vector<int>> ClaimedIds(const Json& request, Count count) {
  const auto it = request.find("mission");
  if (it == request.end()) return std::nullopt;
  std::vector<Json> entries;
  if (count == Count::One) {
    if (!it->is_object()) return std::nullopt;
    entries.push_back(*it);
  } else {
    if (!it->is_array()) return std::nullopt;
    entries.assign(it->begin(), it->end());
  }
  std::vector<int> ids;
  for (const Json& entry : entries) {
    if (!entry.is_object()) return std::nullopt;
    const std::optional<std::int64_t> id = IntField(entry, "mission_id");
    if (!id || *id <= 0 || *id > INT32_MAX || IntField(entry, "clear_flg") != 1) return std::nullopt;
    ids.push_back(static_cast<int>(*id));
  }
  return ids;
}

ApiReply Claim(ApiCall& call, Category category, Count count) {
  const std::optional<std::vector<int>> ids = ClaimedIds(call.request, count);
  if (!ids) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  HomeStore store(call.state.database(), call.account->userId);
  const bool daily = category == Category::Daily;
  const std::string day = MissionDayOf(call.now);
  const std::set<int> claimed = daily ? store.ClaimedDaily(day) : store.ClaimedStandard();
  std::vector<const SampleMission*> missions;
  std::set<int> seen;
  for (const int id : *ids) {
    const SampleMission* mission = daily ? FindDailyMission(id, day) : FindStandardMission(id);
    if (!mission) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
    if (claimed.contains(id) || !seen.insert(id).second) continue;
    if (!Met(store, *mission, category, day)) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
    missions.push_back(mission);
  }
  for (const SampleMission* mission : missions) {
    store.Claim(daily, mission->id, day);
    GrantReward(call, static_cast<Constants::PresentType>(mission->rewardType), mission->targetCharacter,
                mission->rewardValue);
  }
  if (!missions.empty())
    store.AddToCounter(daily ? "daily_mission_clear" : "standard_mission_clear",
                       static_cast<std::int64_t>(missions.size()));
  return ApiReply::Ok(ClaimReply{call.account->exp, call.account->coin});
}

void AddEndpoints(EndpointTable& table) {
  table.Add("set_standard_mission.php", TokenRule::Required,
            [](ApiCall& call) { return Claim(call, Category::Standard, Count::One); });
  table.Add("set_daily_mission.php", TokenRule::Required,
            [](ApiCall& call) { return Claim(call, Category::Daily, Count::One); });
  table.Add("set_standard_missions.php", TokenRule::Required,
            [](ApiCall& call) { return Claim(call, Category::Standard, Count::Many); });
  table.Add("set_daily_missions.php", TokenRule::Required,
            [](ApiCall& call) { return Claim(call, Category::Daily, Count::Many); });
}

}  // namespace

ServerFeature MissionFeature() { return {{}, AddEndpoints}; }

}  // namespace nk::localserver
