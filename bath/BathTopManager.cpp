/*
 * The screen's state follows from the menu the user came from: OnOpen sets the buttons, the
 * bathing flags and the companion's place by it. OnActive arms the tap lock and may start a
 * greeting, and Update checks the timer while the screen is up. The Load methods each take the
 * lock first, so one tap starts one action. Most decisions rest on isBathing in the user
 * repository, which ResetBath clears and a return from the running bath sets.
 */
#include "bath/BathTopManager.h"

#include "bath/BathAnnserManager.h"
#include "bath/BathBoilSetTimerManager.h"
#include "bath/BathCountdown.h"
#include "bath/BathModeManager.h"
#include "bath/BathPrivateInputInfoManager.h"
#include "bath/BathRecordCheckDialog.h"
#include "bath/BathReward.h"
#include "bath/BathStyleManager.h"
#include "bath/BathTimeUpDialog.h"
#include "bath/BathTriviaRequest.h"
#include "bath/OpenOnce.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/ParamDict.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {

BathMenu::Bar BathTopManager::TitleBar() {
  return {.title = "bath_support",
          .needsSupport = false,
          .back = [this] { BackAction(); },
          .help = "bath_support",
          .helpPages = 3};
}

Task<void> BathTopManager::PrepareAsync() {
  AskVoiceTable();
  HomeVoiceTextComponent::SetRandomList(kGreetings, user().topVoiceNum);
  HomeVoiceTextComponent::SetRandomList(kTrivia, user().triviaVoiceNum);
  co_return;
}

void BathTopManager::Buttons(bool report, bool personal, bool boil) {
  if (reportButton) reportButton->SetInteractable(report);
  if (privateButton) privateButton->SetInteractable(personal);
  if (boilButton) boilButton->SetInteractable(boil);
}

void BathTopManager::ResetBath() {
  Buttons(true, true, true);
  UserInformationRepository& u = user();
  u.totalBathTime = 0;
  u.isBathing = false;
  // Lets TimerRanOut report the end of the next bath; while this flag is set it returns false.
  u.isSetting = false;
}

void BathTopManager::OnOpen() {
  const MenuManager* menus = MenuManager::InScene(engine());
  // Relies on CurrentMenu still being the menu that is being left. Without one the name is empty
  // and the last branch below runs, which leaves buttons and flags alone.
  const std::string before = menus && menus->CurrentMenu() ? menus->CurrentMenu()->gameObject().name() : "";
  UserInformationRepository& u = user();
  if (before == MenuManager::kHubMenuName) {
    if (modelController) modelController->SetModelPoint(MovePoint::MenuLeft);
    ResetBath();
    // While bath_flag is 0 the help opens here, and OnActive skips the greeting on the same
    // condition, so the two do not meet.
    if (u.bath_flag == 0)
      if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
        dialogs->Open<HelpDialog>({.key = "bath_support", .num = 3});
  } else if (before == BathAnnserManager::kMenuName) {
    if (modelController) {
      modelController->movePoint = MovePoint::MenuLeft;
      modelController->ModelMove(0.5f, MovePoint::MenuLeft);
    }
    ResetBath();
  } else if (before == BathModeManager::kMenuName) {
    u.isBathing = true;
    if (modelController) {
      modelController->movePoint = MovePoint::MenuLeft;
      modelController->ModelMoveIn(0.5f, MovePoint::MenuLeft);
    }
    const bool personal = u.bathStyle == BATHSTYLE::PRIVATE;
    // Only the button of the running bath's kind stays usable, and it leads back to that bath: the
    // private button for a PRIVATE bath, the report button for other styles. Filling the tub is
    // off in both cases.
    Buttons(!personal, personal, false);
  } else if (modelController) {
    modelController->movePoint = MovePoint::MenuLeft;
    // Coming from the calendar the move takes no time; from other menus it takes half a second.
    modelController->ModelMove(before == "CalendarMenu" ? 0.0f : 0.5f, MovePoint::MenuLeft);
  }
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) repositories->SaveUserRepository();
}

void BathTopManager::OnActive() {
  UserInformationRepository& u = user();
  u.isPushButton.Arm();
  if (u.bath_flag == 0 || u.isBathing) return;
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  const int n = tables->HomeVoiceText().GetRandomListNum(kGreetings, u.topVoiceNum);
  // The key joins the drawn number and the companion: 2 and 1 give "bath_top2_1".
  Say("bath_top" + std::to_string(n) + "_" + std::to_string(Companion()), WhileAlive(this, [this] { TalkEnd(); }));
}

bool BathTopManager::TimerRanOut(UserInformationRepository& user, const Clock& clock) {
  // A paused bath keeps its time left: the running-bath screen resumes it from there.
  if (!user.isBathing || user.saveTime == 0 || user.isSetting || user.isPause) return false;
  // Exactly 0 left does not count as over yet; the first negative value does.
  if (BathCountdown(user).Refresh(clock) >= 0) return false;
  // Makes the guard above return false in the following frames, so the end is reported once until
  // the flag is cleared, as ResetBath does.
  user.isSetting = true;
  return true;
}

void BathTopManager::Update() {
  if (TimerRanOut(user(), engine().clock())) OpenOnce(engine(), BathTimeEndDialog::kDialogName);
}

void BathTopManager::LoadBathReport() {
  if (!user().isPushButton.Take()) return;
  // During a bath this button goes back to it instead of to the choice of style.
  if (user().isBathing) {
    MoveModelOut();
    Go<BathModeManager>();
    return;
  }
  Go<BathStyleManager>();
}

void BathTopManager::LoadBtahPrivate() {
  if (!user().isPushButton.Take()) return;
  // On a return from a bath of another style OnOpen disables this button, so this write does not
  // change that bath's style.
  user().bathStyle = BATHSTYLE::PRIVATE;
  MoveModelOut();
  Go(user().isBathing ? BathModeManager::kMenuName : BathPrivateInputInfoManager::kMenuName);
}

void BathTopManager::LoadBathBoil() {
  if (!user().isPushButton.Take()) return;
  Go<BathBoilSetTimerManager>();
}

void BathTopManager::LoadBathRecord() {
  if (!user().isPushButton.Take()) return;
  Go("CalendarMenu", "");
}

void BathTopManager::LoadBathTrivia() {
  if (!user().isPushButton.Take()) return;
  // The lock stays taken after the task has started, so another tap cannot send a second request
  // alongside it.
  StartTask(Set_Bath_Trivia(*this, headerState.get(), TriviaSender::BathTop), "BathTopManager.Set_Bath_Trivia");
}

void BathTopManager::TalkEnd() { Log::Info("BathTopManager: the greeting ended"); }

// Takes no lock: OpenOnce keeps repeated taps from stacking the question.
void BathTopManager::BackAction() {
  if (user().isBathing) {
    OpenOnce(engine(), BathRecordCheckDialog::kDialogName);
    return;
  }
  Go(MenuManager::kHubMenuName, "");
}

}  // namespace nk
