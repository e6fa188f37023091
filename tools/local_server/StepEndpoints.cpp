// The pedometer's endpoints. The app uploads the whole count of each calendar date it knows
// ("steps": [{"date": "yyyy-MM-dd", "steps": n}]); the stored count of a date is replaced, and
// the mission record's "steps" counter follows the sum. An entry that is not a date with a
// count of 0 or more refuses the whole upload (PARAMETER_VALIDATION_FAILED). Opening the
// pedometer counts in the record ("check_pedometer", "pedometer_up_date"), and its first
// opening of a mission day earns the pedometer's reward.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ServerTime.h"
#include "tools/local_server/StepStore.h"

namespace nk::localserver {

using Constants::ErrorCode;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::int64_t kPedometerExp = 5, kPedometerCoins = 5;

struct PedometerReply {
  int intimacy = 0;
  std::int64_t exp = 0;
  std::int64_t coin = 0;

  NK_FIELDS(intimacy, exp, coin)
};

ApiReply SetUserSteps(ApiCall& call) {
  const auto list = call.request.find("steps");
  if (list == call.request.end() || !list->is_array()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  std::vector<std::pair<std::string, std::int64_t>> entries;
  for (const Json& entry : *list) {
    if (!entry.is_object()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    const std::optional<std::string> date = TextField(entry, "date");
    const std::optional<std::int64_t> steps = IntField(entry, "steps");
    if (!date || date->size() != 10 || !ParseServerTime(*date + " 00:00:00") || !steps || *steps < 0)
      return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    entries.emplace_back(*date, *steps);
  }
  StepStore steps(call.state.database(), call.account->userId);
  HomeStore home(call.state.database(), call.account->userId);
  for (const auto& [date, count] : entries) {
    home.AddToCounter("steps", count - steps.StepsOn(date));
    steps.SetSteps(date, count);
  }
  return ApiReply::Ok();
}

ApiReply SetOpenPedometer(ApiCall& call) {
  HomeStore home(call.state.database(), call.account->userId);
  home.AddToCounter("check_pedometer", 1);
  home.SetDate("pedometer_up_date", call.nowText);
  const std::string day = MissionDayOf(call.now);
  if (home.Dates()["pedometer_reward_day"] != day) {
    home.SetDate("pedometer_reward_day", day);
    call.account->exp += kPedometerExp;
    call.account->coin += kPedometerCoins;
    home.AddToCounter("get_coin", kPedometerCoins);
  }
  const int companion = ProfileStore(call.state.database()).Find(call.account->userId).homeCharacter;
  const auto intimacy = home.Intimacy();
  const int shown = companion >= 1 && companion <= HomeStore::kCharacters
                        ? intimacy[static_cast<std::size_t>(companion - 1)]
                        : intimacy[0];
  return ApiReply::Ok(PedometerReply{shown, call.account->exp, call.account->coin});
}

void AddEndpoints(EndpointTable& table) {
  table.Add("set_user_steps.php", TokenRule::Required, SetUserSteps);
  table.Add("set_open_pedometer.php", TokenRule::Required, SetOpenPedometer);
}

}  // namespace

ServerFeature StepFeature() { return {StepStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
