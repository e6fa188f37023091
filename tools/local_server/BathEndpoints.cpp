// The bath's endpoints: the bath record of the after-bath rating (stored for the bath
// calendar, counted for the missions) and the small rewards of the bath trivia, the
// personalised bath plan and the tub-filling timer. Each answers the account's new totals:
// the companion's intimacy, the experience and the coins.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/BathStore.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

struct BathRewardReply {
  std::int64_t intimacy = 0;
  std::int64_t exp = 0;
  std::int64_t coin = 0;

  NK_FIELDS(intimacy, exp, coin)
};

// The companion, or the first character while none was chosen (as the app shows it).
int CompanionOf(ApiCall& call) {
  const int id = ProfileStore(call.state.database()).Find(call.account->userId).homeCharacter;
  return id >= 1 && id <= HomeStore::kCharacters ? id : 1;
}

}  // namespace

ApiReply GrantCompanionReward(ApiCall& call, const BathReward& reward) {
  HomeStore home(call.state.database(), call.account->userId);
  const int companion = CompanionOf(call);
  home.AddIntimacy(companion, reward.intimacy);
  call.account->exp += reward.exp;
  call.account->coin += reward.coin;
  return ApiReply::Ok(BathRewardReply{home.Intimacy()[static_cast<std::size_t>(companion - 1)], call.account->exp,
                                      call.account->coin});
}

namespace {

std::optional<int> InRange(const nlohmann::ordered_json& object, const char* key, std::int64_t low,
                           std::int64_t high) {
  const std::optional<std::int64_t> value = IntField(object, key);
  if (!value || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// {"bath_record": {"relaxation": 1-5, "bath_style": 0-4, "bath_time": seconds}}; anything
// else is refused and stores nothing.
ApiReply SetBathRecord(ApiCall& call) {
  const auto found = call.request.find("bath_record");
  if (found == call.request.end() || !found->is_object()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const auto relaxation = InRange(*found, "relaxation", 1, 5);
  const auto style = InRange(*found, "bath_style", 0, 4);
  const auto seconds = InRange(*found, "bath_time", 0, kLongestBathRecord);
  if (!relaxation || !style || !seconds) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  BathStore(call.state.database(), call.account->userId).Add({call.nowText, *relaxation, *style, *seconds});
  HomeStore home(call.state.database(), call.account->userId);
  home.AddToCounter("bath_report", 1);
  home.AddToCounter("bath_time", *seconds);
  home.SetDate("bathing_report_up_date", call.nowText);
  return GrantCompanionReward(call, kBathRecordReward);
}

ApiReply SetBathTrivia(ApiCall& call) {
  HomeStore(call.state.database(), call.account->userId).AddToCounter("listen_trivia", 1);
  return GrantCompanionReward(call, kBathTriviaReward);
}

ApiReply SetDicerningBath(ApiCall& call) { return GrantCompanionReward(call, kBathPlanReward); }

ApiReply SetFillBathTimer(ApiCall& call) { return GrantCompanionReward(call, kFillBathReward); }

void AddEndpoints(EndpointTable& table) {
  table.Add("set_bath_record.php", TokenRule::Required, SetBathRecord);
  table.Add("set_bath_trivia.php", TokenRule::Required, SetBathTrivia);
  table.Add("set_dicerning_bath.php", TokenRule::Required, SetDicerningBath);
  table.Add("set_fill_bath_timer.php", TokenRule::Required, SetFillBathTimer);
}

}  // namespace

ServerFeature BathFeature() { return {BathStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
