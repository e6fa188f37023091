// What the features' endpoints offer one another and the tests; each feature's endpoints
// and tables come in through its ServerFeature (ServerFeatures.cpp).
#pragma once

#include <cstdint>

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/ApiCall.h"

namespace nk::localserver {

// The review reward (kReviewRewardCoins, once per account) and the share report
// (kShareRewardCoins for the first share of each server day).
inline constexpr std::int64_t kReviewRewardCoins = 100;
inline constexpr std::int64_t kShareRewardCoins = 30;
// The status reply's review flags: whether the review reward was given and whether the user
// ever shared.
void ReadReviewFlags(ApiCall& call, ApiResponseUserStatus::ReviewFlag& flags);

}  // namespace nk::localserver
