// The endpoint sets of the server, one Register function per feature file. To give a
// feature its endpoints: write <Feature>Endpoints.cpp with Register<Feature>Endpoints, and
// call it from RegisterAllEndpoints after the generic set.
#pragma once

#include <cstdint>

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/EndpointTable.h"

namespace nk::localserver {

// Every endpoint of the API with a generic answer: the token is checked and {"code": 0}
// comes back.
void RegisterGenericEndpoints(EndpointTable& table);
// Registration, log-in, take-over, terms, tutorial progress and the user status.
void RegisterAccountEndpoints(EndpointTable& table);
// The review reward (kReviewRewardCoins, once per account) and the share report
// (kShareRewardCoins for the first share of each server day).
inline constexpr std::int64_t kReviewRewardCoins = 100;
inline constexpr std::int64_t kShareRewardCoins = 30;
void RegisterSharingEndpoints(EndpointTable& table);
// The status reply's review flags: whether the review reward was given and whether the user
// ever shared.
void ReadReviewFlags(ApiCall& call, ApiResponseUserStatus::ReviewFlag& flags);
// The profile (names, birthday, favourite) and the home character.
void RegisterProfileEndpoints(EndpointTable& table);
// The home screen's missions, weather and intimacy taps.
void RegisterHomeEndpoints(EndpointTable& table);
// The notices, their read marks and the presents.
void RegisterNoticeEndpoints(EndpointTable& table);
// The purchases of the shop, listed.
void RegisterBuyHistoryEndpoints(EndpointTable& table);

void RegisterAllEndpoints(EndpointTable& table);

}  // namespace nk::localserver
