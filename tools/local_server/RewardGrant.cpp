/*
 * Applies one reward by its type: experience and coins change call.account in memory, while
 * intimacy and the coin counter go through HomeStore.
 */
#include "tools/local_server/RewardGrant.h"

#include <algorithm>

#include "tools/local_server/HomeStore.h"

namespace nk::localserver {

bool GrantReward(ApiCall& call, Constants::PresentType type, int targetCharacter, int value) {
  HomeStore home(call.state.database(), call.account->userId);
  switch (type) {
    case Constants::PresentType::Exp:
      call.account->exp += value;
      return true;
    case Constants::PresentType::Coin:
      // The balance is capped but the counter is not: 999999990 coins plus 20 gives 999999999, and
      // get_coin still grows by 20.
      call.account->coin = std::min<std::int64_t>(call.account->coin + value, kMaxCoins);
      home.AddToCounter("get_coin", value);
      return true;
    case Constants::PresentType::Intimacy:
      home.AddIntimacy(targetCharacter, value);
      return true;
    case Constants::PresentType::IntimacyAll:
      // Characters are numbered from 1; targetCharacter is not used here.
      for (int c = 1; c <= HomeStore::kCharacters; ++c) home.AddIntimacy(c, value);
      return true;
    case Constants::PresentType::Costume:
    case Constants::PresentType::ScenarioFlag:
    case Constants::PresentType::None:
      // Nothing was changed; the caller handles these types.
      return false;
  }
  return false;
}

}  // namespace nk::localserver
