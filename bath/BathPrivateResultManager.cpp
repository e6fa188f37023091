/*
 * Shows the plan's four lines from the user record and leads on to the timer or back to the bath
 * top. Becoming active arms the tap gate and starts a post to the server that runs beside the
 * screen.
 */
#include "bath/BathPrivateResultManager.h"

#include "bath/BathPrivateInputInfoManager.h"
#include "bath/BathPrivateTimerManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"

namespace nk {

BathMenu::Bar BathPrivateResultManager::TitleBar() {
  return {.title = "bath_private", .back = BackTo<BathPrivateInputInfoManager>()};
}

Task<void> BathPrivateResultManager::PrepareAsync() {
  const UserInformationRepository& u = user();
  // The lines are pointed to, not copied, and a text that is not set is skipped.
  for (auto [text, line] : {std::pair{bathTimeZone.get(), &u.bestBathTimeZone}, std::pair{advisu.get(), &u.advice},
                            std::pair{temperatureAdvice.get(), &u.temperatureAdvice},
                            std::pair{timeAdvice.get(), &u.timeAdvice}})
    if (text) text->SetText(*line);
  co_return;
}

void BathPrivateResultManager::OnActive() {
  user().isPushButton.Arm();
  // Started again each time the screen becomes active, not just once per plan.
  StartTask(Set_Dicerning_Bath(), "BathPrivateResultManager.Set_Dicerning_Bath");
}

void BathPrivateResultManager::LoadBathing() {
  // Both buttons take the same gate, so only the first tap leads anywhere.
  if (!user().isPushButton.Take()) return;
  Go<BathPrivateTimerManager>();
}

void BathPrivateResultManager::LoadNobathing() {
  if (!user().isPushButton.Take()) return;
  Go<BathTopManager>();
}

// The buttons do not wait for the reply.
Task<void> BathPrivateResultManager::Set_Dicerning_Bath() {
  HttpAccess* access = HttpAccess::InScene(engine());
  // Without server access nothing is posted and the screen works as usual.
  if (!access) co_return;
  co_await PostReward("Set_Dicerning_Bath", Constants::Http::Of(engine()).API_SET_DICERNING_BATH, access->TokenBody(),
                      headerState.get(), isApiEnd);
}

}  // namespace nk
