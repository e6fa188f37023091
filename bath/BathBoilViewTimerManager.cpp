/*
 * Shows the tub countdown and announces its end. Every frame recomputes the time left from the
 * user record, and the same reading serves the background notice. The tap lock, armed once the
 * screen is active, also decides whether the text follows the clock.
 */
#include "bath/BathBoilViewTimerManager.h"

#include <cmath>

#include "bath/BathBoilCheckManager.h"
#include "bath/BathBoilClock.h"
#include "bath/BathCountdown.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"

namespace nk {

BathMenu::Bar BathBoilViewTimerManager::TitleBar() { return {.title = "barh_boil"}; }

Task<void> BathBoilViewTimerManager::PrepareAsync() {
  AskVoiceTable();
  calTimer = static_cast<float>(user().saveTime);
  SetTimerText(user().saveTime);
  stopTalk = true;
  co_return;
}

void BathBoilViewTimerManager::SetTimerText(int seconds) {
  if (timerText) timerText->SetText(BathCountdown::ViewTime(seconds));
}

void BathBoilViewTimerManager::OnOpen() {
  shown_ = true;
  if (modelController) {
    modelController->movePoint = MovePoint::MenuCenter;
    modelController->ModelMove(0.5f, MovePoint::MenuCenter);
  }
  if (!notice) return;
  notice->id = std::string(kNotificationId);
  notice->textKey = "push_notification_boil_" + std::to_string(Companion());
  // The time left, not the set time: a tub already full has nothing left to announce.
  notice->secondsLeft = WhileAlive(
      this, [this]() -> std::optional<double> { return BathBoilClock(user()).Refresh(engine().clock()); },
      std::optional<double>());
}

void BathBoilViewTimerManager::OnActive() {
  user().isPushButton.Arm();
  Say("bath_boil_setting_" + std::to_string(Companion()));
}

void BathBoilViewTimerManager::OnHide() { shown_ = false; }

void BathBoilViewTimerManager::Update() {
  if (!shown_) return;
  UserInformationRepository& u = user();
  const double left = BathBoilClock(u).Refresh(engine().clock());
  if (left < 0) {
    // Frames past the end keep arriving here; the flag lets only the first one start the looping
    // sound and the line.
    if (!stopTalk) return;
    stopTalk = false;
    SetTimerText(0);
    if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(std::string(kEndSe), 0, Looping::On);
    Say("bath_boil_end_" + std::to_string(Companion()));
    return;
  }
  // Fractions are cut off, so 59.9 seconds show as 00:59 and the last second shows as 00:00 before
  // the end is announced.
  if (u.isPushButton.armed()) SetTimerText(static_cast<int>(std::trunc(left)));
}

// Taking the lock first makes a second tap do nothing. The sound loops, so it has to be stopped
// before leaving.
void BathBoilViewTimerManager::LoadBathBoilStopTimer() {
  if (!user().isPushButton.Take()) return;
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopSe(std::string(kEndSe));
  Go<BathBoilCheckManager>();
}

}  // namespace nk
