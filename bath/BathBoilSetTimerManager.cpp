/*
 * Turns the time on the wheels into a running countdown. Preparing the screen copies the last used
 * time into saveTime and onto the wheels; confirming starts the clock, remembers the time and
 * moves on to the countdown screen.
 */
#include "bath/BathBoilSetTimerManager.h"

#include "bath/BathBoilClock.h"
#include "bath/BathBoilViewTimerManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"

namespace nk {

BathMenu::Bar BathBoilSetTimerManager::TitleBar() { return {.title = "barh_boil", .back = BackTo<BathTopManager>()}; }

Task<void> BathBoilSetTimerManager::PrepareAsync() {
  AskVoiceTable();
  UserInformationRepository& u = user();
  u.saveTime = u.bathBoilTime;
  wheels.Set(u.saveTime);
  co_return;
}

void BathBoilSetTimerManager::OnActive() {
  user().isPushButton.Arm();
  Say("bath_boil_top_" + std::to_string(Companion()));
}

void BathBoilSetTimerManager::LoadBathBoilSetTimer() {
  UserInformationRepository& u = user();
  // An empty result leaves the record as it was and the screen open.
  const std::optional<int> seconds = wheels.Confirm(u.isPushButton);
  if (!seconds) return;
  u.isBoiling = true;
  BathBoilClock(u).Start(engine().clock(), *seconds);
  u.bathBoilTime = u.saveTime;
  // Saved after the start, so the stored record already holds the running countdown.
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) repositories->SaveUserRepository();
  Go<BathBoilViewTimerManager>();
}

}  // namespace nk
