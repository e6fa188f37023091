/*
 * Turns the absolute totals of a reply into gains for the status header and leaves the status
 * itself to it.
 */
#include "ui/header/RewardCountUp.h"

#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/header/RewardTotals.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

void CountUpReward(Engine& engine, SetHeaderState* header, const RewardTotals& totals) {
  if (!header) {
    Log::Warning("The reward is not counted up: no status header");
    return;
  }
  const UserStatusManager& status = UserStatusManager::Of(engine);
  if (status.exp < totals.exp) header->UserExpUpdate(totals.exp - status.exp);
  // An experience gain accepted just above has set the header's coin delay, so this call has to
  // follow it.
  if (status.coin < totals.coin) header->GetCoin(totals.coin - status.coin);
  if (totals.intimacy && status.character_intimacy < *totals.intimacy)
    header->IntimacyExpUpdate(*totals.intimacy - status.character_intimacy);
}

}  // namespace nk
