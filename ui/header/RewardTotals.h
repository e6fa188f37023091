// The new totals a reward reply gives (a present received, a bath recorded, a purchase, a
// mission claimed): the user's experience and coins, and the current companion's intimacy
// when the reply names it.
#pragma once

#include <optional>

namespace nk {

struct RewardTotals {
  int exp = 0;
  int coin = 0;
  std::optional<int> intimacy;
};

}  // namespace nk
