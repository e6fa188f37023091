/*
 * Records how the user bathes and picks the next screen. In both menus, becoming active arms the
 * push-button flag and a choice must take it before doing anything, so a double tap counts once. A
 * choice of style then writes the style and its time to the user's data and moves on: from the
 * first menu to a bath about to start, from the second to the record of one already taken.
 */
#include "bath/BathStyleManager.h"

#include "bath/BathAnnserManager.h"
#include "bath/BathModeManager.h"
#include "bath/BathTimerManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/core/Log.h"

namespace nk {

BathMenu::Bar BathStyleManager::TitleBar() {
  return {.title = "bath_report", .needsSupport = false, .back = BackTo<BathTopManager>()};
}

Task<void> BathStyleManager::PrepareAsync() {
  AskVoiceTable();
  co_return;
}

void BathStyleManager::OnActive() {
  user().isPushButton.Arm();
  // The companion's number selects the line, so companion 2 speaks "bath_style_2". The callback
  // uses this menu and is wrapped in WhileAlive in case the line outlasts it.
  Say("bath_style_" + std::to_string(Companion()), WhileAlive(this, [this] { TalkEnd(); }));
}

void BathStyleManager::LoadBathSlowly() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::SLOWLY;
  // Written before the switch, so the timer screen finds the time of the chosen style.
  user().saveTime = user().slowlyBathTime;
  Go<BathTimerManager>();
}

void BathStyleManager::LoadBathAlmost() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::ALMOST;
  user().saveTime = user().almostBathTime;
  Go<BathTimerManager>();
}

void BathStyleManager::LoadBathShower() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::SHOWER;
  // The zero replaces a time left from an earlier choice.
  user().saveTime = 0;
  MoveModelOut();
  Go<BathModeManager>();
}

void BathStyleManager::LoadBathComplete() {
  if (!user().isPushButton.Take()) return;
  // Neither style nor time is written here; the next menu asks for the style and sets both.
  Go<BathStyleAgainManager>();
}

void BathStyleManager::TalkEnd() { Log::Info("BathStyleManager: the line ended"); }

BathMenu::Bar BathStyleAgainManager::TitleBar() { return {.title = "bath_report", .back = BackTo<BathStyleManager>()}; }

void BathStyleAgainManager::OnActive() { user().isPushButton.Arm(); }

void BathStyleAgainManager::LoadBathSlowly() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::SLOWLY;
  user().saveTime = user().slowlyBathTime;
  Go<BathTimeAgainManager>();
}

void BathStyleAgainManager::LoadBathAlmost() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::ALMOST;
  user().saveTime = user().almostBathTime;
  Go<BathTimeAgainManager>();
}

void BathStyleAgainManager::LoadBathShower() {
  if (!user().isPushButton.Take()) return;
  user().bathStyle = BATHSTYLE::SHOWER;
  user().saveTime = 0;
  // The timer twin is skipped, so the zero above is the time the rating finds.
  Go<BathAnnserManager>();
}

}  // namespace nk
