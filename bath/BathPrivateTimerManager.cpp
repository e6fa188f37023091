/*
 * Shows the plan's bath length in whole minutes and starts the running bath from it. Becoming
 * active arms the push-button flag in the user's data; the start button that takes the flag first
 * decides the bath, and later taps return at once. One button sets the deadline, the other clears
 * the saved time, and both do so before the switch to the running bath.
 */
#include "bath/BathPrivateTimerManager.h"

#include <cmath>

#include "bath/BathCountdown.h"
#include "bath/BathModeManager.h"
#include "bath/BathPrivateResultManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Engine.h"
#include "ui/kit/Theme.h"

namespace nk {

BathMenu::Bar BathPrivateTimerManager::TitleBar() {
  return {.title = "bath_private", .back = BackTo<BathPrivateResultManager>()};
}

int BathPrivateTimerManager::Minutes(const UserInformationRepository& user) {
  // The fraction is dropped: 15.9 gives 15, and 0.5 gives 0, which counts as no length.
  return static_cast<int>(std::trunc(user.bestTime));
}

std::string BathPrivateTimerManager::TimeText(int minutes) {
  return minutes != 0 ? BathCountdown::ViewTime(minutes * 60) : std::string(kNoTimeText);
}

Task<void> BathPrivateTimerManager::PrepareAsync() {
  const int minutes = Minutes(user());
  if (timeText) {
    // The time in large figures; the sentence of no time in two lines of heading type.
    timeText->SetFontSize(minutes != 0 ? kTimeFontSize : kit::type::kHeading);
    timeText->SetText(TimeText(minutes));
  }
  co_return;
}

void BathPrivateTimerManager::OnActive() { user().isPushButton.Arm(); }

void BathPrivateTimerManager::LoadTimeSet() {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  // The deadline takes seconds, so 15 minutes start it at 900.
  BathCountdown::DeadlineOf(u).Start(engine().clock(), Minutes(u) * 60);
  Go<BathModeManager>();
}

void BathPrivateTimerManager::LoadNoTimeSet() {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  u.saveTime = 0;
  Go<BathModeManager>();
}

}  // namespace nk
