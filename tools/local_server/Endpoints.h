// What the features' endpoints offer one another and the tests; each feature's endpoints
// and tables come in through its ServerFeature (ServerFeatures.cpp).
#pragma once

#include <cstdint>

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/ApiCall.h"
#include "tools/local_server/ApiReply.h"

namespace nk::localserver {

// The review reward (kReviewRewardCoins, once per account) and the share report
// (kShareRewardCoins for the first share of each server day).
inline constexpr std::int64_t kReviewRewardCoins = 100;
inline constexpr std::int64_t kShareRewardCoins = 30;
// What the bath's endpoints give: the companion's intimacy, experience and coins. A bath
// record counts up to kLongestBathRecord seconds (a day); a longer one is refused.
struct BathReward {
  int intimacy = 0;
  std::int64_t exp = 0;
  std::int64_t coin = 0;
};
inline constexpr BathReward kBathRecordReward{5, 30, 20};
inline constexpr BathReward kBathTriviaReward{1, 5, 0};
inline constexpr BathReward kBathPlanReward{2, 10, 5};
inline constexpr BathReward kFillBathReward{1, 5, 5};
inline constexpr std::int64_t kLongestBathRecord = 24 * 3600;
// The sleep tap's reward, for the first sleep tap of each server day.
inline constexpr BathReward kSleepTapReward{2, 10, 5};
// Gives reward (the intimacy to the account's companion) and answers the new totals:
// {"intimacy", "exp", "coin"}.
ApiReply GrantCompanionReward(ApiCall& call, const BathReward& reward);
// The status reply's review flags: whether the review reward was given and whether the user
// ever shared.
void ReadReviewFlags(ApiCall& call, ApiResponseUserStatus::ReviewFlag& flags);

}  // namespace nk::localserver
