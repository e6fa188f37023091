/*
 * Runs the screen that leads into sleep mode or over to the alarm. OnOpen notes which menu was
 * current and chooses between two openings by it; OnActive reads the same note to decide on the
 * greeting, so it counts on OnOpen having run before it. The two button handlers share the user
 * record's isPushButton, which OnActive arms and either handler takes. The sleep button then runs
 * a coroutine that waits for the server's reply before it pays out the gains and changes screens.
 */
#include "alarm_sleep/SleepTopManager.h"

#include "alarm_sleep/AlarmTopManager.h"
#include "alarm_sleep/SleepModeManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/RewardCountUp.h"
#include "ui/header/RewardTotals.h"
#include "ui/menu/MenuManager.h"

namespace nk {

bool SleepTopManager::EnteredFromOutside(std::string_view before) {
  return before == MenuManager::kHubMenuName || before == AlarmTopManager::kMenuName;
}

void SleepTopManager::OnOpen() {
  const MenuManager* menus = MenuManager::InScene(engine());
  // With no menu manager or no current menu the name is empty, which EnteredFromOutside does not
  // match, so such an opening is handled as a return from the chain.
  beforeMenuName = menus && menus->CurrentMenu() ? menus->CurrentMenu()->gameObject().name() : "";
  if (!EnteredFromOutside(beforeMenuName)) {
    if (SoundManager* sound = Sound()) {
      sound->PlayBgm("MERLO_M02", BgmOption::StopOthers, 0.2f);
      sound->SetBgmVolum(user().bgmVolum);
    }
    FadeOverlay(0, 0.5f);
    if (modelController) {
      modelController->movePoint = MovePoint::MenuLeft;
      modelController->ModelMove(0.5f, MovePoint::MenuLeft);
    }
    // Leaving here keeps the help dialog out of returns, even while sleep_flag is still 0.
    return;
  }
  if (modelController) {
    modelController->movePoint = MovePoint::MenuLeft;
    // An entry from outside puts the companion at its place with SetModelPoint, without the timed
    // move that a return uses.
    modelController->SetModelPoint(MovePoint::MenuLeft);
  }
  // The help dialog's closing marks the first visit done and plays the greeting.
  if (user().sleep_flag == 0)
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
      dialogs->Open<HelpDialog>({.key = std::string(kTitleKey), .num = kHelpPages});
}

void SleepTopManager::OnActive() {
  user().isPushButton.Arm();
  // With sleep_flag at 0 OnOpen has opened the help, whose closing brings the greeting, so
  // speaking here as well would greet twice.
  if (EnteredFromOutside(beforeMenuName) && user().sleep_flag != 0)
    Say("sleep_top_", WhileAlive(this, [this] { TalkEnd(); }));
}

void SleepTopManager::TalkEnd() { Log::Debug("会話終了"); }

void SleepTopManager::LoadSleep() {
  // A second tap before the next arming finds nothing to take and stops here; otherwise it would
  // send another sleep tap to the server.
  if (!user().isPushButton.Take()) return;
  StartTask(Set_Sleep_Tap(), "SleepTopManager.Set_Sleep_Tap");
}

void SleepTopManager::LoadAlarm() {
  if (!user().isPushButton.Take()) return;
  Go<AlarmTopManager>();
}

// The sleep tap's gains: each total above the user status's is counted up by the
// difference; then the companion leaves to the left, the music fades, and sleep mode opens.
Task<void> SleepTopManager::Set_Sleep_Tap() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_SET_SLEEP_TAP, http->TokenBody(),
                          {.onError = [](std::int64_t code) { Log::Debug("error code:{}", code); }});
  // Without a reply the coroutine ends before any count-up, movement or change of screen.
  if (!reply) co_return;
  const RewardTotals totals{ReplyNumber<int>(*reply, "exp", "SleepTop"), ReplyNumber<int>(*reply, "coin", "SleepTop"),
                            ReplyNumber<int>(*reply, "intimacy", "SleepTop")};
  CountUpReward(engine(), headerState.get(), totals);
  if (modelController) {
    modelController->movePoint = MovePoint::MenuOutLeft;
    modelController->ModelMoveOut(0.5f, MovePoint::MenuOutLeft);
  }
  if (SoundManager* sound = Sound()) sound->StopBgm(BgmStop::FadeOut, 0.2f);
  if (SoundManager* sound = Sound()) sound->PlaySe("SE_004");
  Go<SleepModeManager>();
}

}  // namespace nk
