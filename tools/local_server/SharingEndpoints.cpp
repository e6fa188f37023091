// The review reward and the share report. The review reward is given once per account;
// asked again, the server answers REVIEW_ALREADY_RECEIVED and gives nothing. A share is
// always taken (the app hands the picture on only after it was): the first share of each
// server day earns the share reward, and every share is counted.
#include <cstdint>
#include <string>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/RewardStore.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// The coins after a share.
struct ShareReply {
  std::int64_t coin = 0;

  NK_FIELDS(coin)
};

RewardStore StoreOf(ApiCall& call) { return RewardStore(call.state.database(), call.account->userId); }

ApiReply ReceiveReviewPresent(ApiCall& call) {
  RewardStore store = StoreOf(call);
  if (store.ReviewRewarded()) return ApiReply::Error(ErrorCode::REVIEW_ALREADY_RECEIVED);
  store.MarkReviewRewarded(call.nowText);
  call.account->coin += kReviewRewardCoins;
  return ApiReply::Ok();
}

ApiReply SetUserSns(ApiCall& call) {
  if (StoreOf(call).CountShare(call.nowText.substr(0, 10))) call.account->coin += kShareRewardCoins;
  return ApiReply::Ok(ShareReply{call.account->coin});
}

void AddEndpoints(EndpointTable& table) {
  table.Add("set_receive_review_present.php", TokenRule::Required, ReceiveReviewPresent);
  table.Add("set_user_sns.php", TokenRule::Required, SetUserSns);
}

}  // namespace

void ReadReviewFlags(ApiCall& call, ApiResponseUserStatus::ReviewFlag& flags) {
  RewardStore store = StoreOf(call);
  flags.app_review_flg = store.ReviewRewarded() ? 1 : 0;
  flags.sns_review_flg = store.EverShared() ? 1 : 0;
}

ServerFeature SharingFeature() { return {RewardStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
