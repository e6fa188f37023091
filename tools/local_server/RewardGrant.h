// What a reward of the server gives the account (a present received, a mission claimed):
// experience and coins onto the account (coins up to kMaxCoins, and counted as coins got),
// intimacy onto one character or every one. Costumes and story flags are the caller's.
#pragma once

#include <cstdint>

#include "foundation/server/constants/PresentType.h"
#include "tools/local_server/ApiCall.h"

namespace nk::localserver {

// The most coins the app shows.
inline constexpr std::int64_t kMaxCoins = 999999999;

// Whether the reward was one of those kinds (and so was given).
bool GrantReward(ApiCall& call, Constants::PresentType type, int targetCharacter, int value);

}  // namespace nk::localserver
