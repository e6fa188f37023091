/*
 * Connects the running bath to its screen. The countdown object decides; this code passes it the
 * clock, the lock and the companion, then carries out the answer as texts, sounds, lines, dialogs
 * and saves. Lines come back in a loop: Play speaks one, and its end may ask the countdown for the
 * closing line or open the time-up dialog. The extension screen calls Extend on this same object
 * before returning here.
 */
#include "bath/BathModeManager.h"

#include "bath/BathExtensionManager.h"
#include "bath/BathTimeUpDialog.h"
#include "bath/BathTopManager.h"
#include "bath/OpenOnce.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

void Save(Engine& engine) {
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine)) repositories->SaveUserRepository();
}

}  // namespace

// Made on first use and then kept, so the flags for counted time and played lines survive closing
// and reopening the screen.
BathCountdown& BathModeManager::countdown() {
  if (!countdown_) countdown_ = std::make_unique<BathCountdown>(user());
  return *countdown_;
}

BathMenu::Bar BathModeManager::TitleBar() { return {.title = "bath_mode", .back = BackTo<BathTopManager>()}; }

Task<void> BathModeManager::PrepareAsync() {
  AskVoiceTable();
  // Sets up the list that BathTalk draws from; both calls must use the same name and count.
  HomeVoiceTextComponent::SetRandomList(kTrivia, user().triviaVoiceNum);
  co_return;
}

void BathModeManager::ShowTimed(bool timed) {
  if (setTime) setTime->SetActive(timed);
  if (noTime) noTime->SetActive(!timed);
}

void BathModeManager::SetTimerText(const std::string& text) {
  if (timerText) timerText->SetText(text);
}

void BathModeManager::OnOpen() {
  const MenuManager* menus = MenuManager::InScene(engine());
  // While this screen opens, the manager's current menu is still the one being left. Its name
  // tells Open whether this is a return or a new start.
  beforMenuName = menus && menus->CurrentMenu() ? menus->CurrentMenu()->gameObject().name() : "";
  if (notice) {
    notice->id = std::string(kNotificationId);
    notice->textKey = "push_notification_bathing_" + std::to_string(Companion());
    notice->secondsLeft = WhileAlive(
        this,
        [this]() -> std::optional<double> {
          const UserInformationRepository& u = user();
          // A shower, an untimed bath or a paused one has no end to announce, so no time is given.
          if (u.bathStyle == BATHSTYLE::SHOWER || u.saveTime == 0 || u.isPause) return std::nullopt;
          return BathCountdown::DeadlineOf(user()).Left(engine().clock());
        },
        std::optional<double>());
  }
  const BathCountdown::Opening opening = countdown().Open(beforMenuName, engine().clock());
  openingLine_ = opening.openingLine;
  if (opening.returned && modelController) modelController->SetModelPoint(MovePoint::MenuOutLeft);
  // After any other menu, the texts and the timed or untimed view stay as they are.
  if (opening.returned || opening.openingLine) {
    ShowTimed(opening.timed);
    SetTimerText(opening.timed ? opening.timerText : "");
    if (pauseText) pauseText->SetText(opening.pauseLabel);
  }
  if (opening.timeUp) OpenOnce(engine(), BathTimeUpDialog::kDialogName);
  // Open has changed the record, for example the bathing flag and perhaps the total, so it is
  // stored at once.
  Save(engine());
}

void BathModeManager::OnActive() {
  user().isPushButton.Arm();
  // The line waits for the active screen, while the choice to speak it was made in OnOpen.
  if (openingLine_) Say("bath_mode_" + std::to_string(Companion()), WhileAlive(this, [this] { TalkEnd(); }));
}

void BathModeManager::Update() {
  // The armed state holds back the timed lines and the text until the screen is active; reaching
  // zero is handled either way.
  const BathCountdown::Frame frame = countdown().Step(engine().clock(), user().isPushButton.armed(), Companion());
  if (frame.timerText) SetTimerText(*frame.timerText);
  if (frame.zeroSe)
    if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(std::string(BathCountdown::kZeroSe));
  if (frame.save) Save(engine());
  for (const BathCountdown::Line& line : frame.lines) Play(line);
}

// Each line carries what must follow it. The callbacks are tied to this screen's life, so none
// runs on a destroyed object.
void BathModeManager::Play(const BathCountdown::Line& line) {
  switch (line.after) {
    case BathCountdown::After::TalkEnd: Say(line.key, WhileAlive(this, [this] { TalkEnd(); })); return;
    case BathCountdown::After::CountDownEnd: Say(line.key, WhileAlive(this, [this] { CountDownEnd(); })); return;
    case BathCountdown::After::BathTimeEndDialog:
      Say(line.key, WhileAlive(this, [this] { BathTimeEndDialog(); }));
      return;
  }
}

void BathModeManager::CountDownEnd() {
  // Nothing comes back while time is left or once the closing line has been given out.
  if (std::optional<BathCountdown::Line> closing = countdown().CountDownEnd(engine().clock(), Companion()))
    Play(*closing);
}

void BathModeManager::BathTimeEndDialog() { OpenOnce(engine(), BathTimeUpDialog::kDialogName); }

void BathModeManager::TalkEnd() { Log::Info("BathModeManager: the line ended"); }

void BathModeManager::BathTimrPause() {
  const std::optional<std::string> label = countdown().TogglePause(engine().clock());
  // No label means the time is already up, so neither the text nor the record changes.
  if (!label) return;
  if (pauseText) pauseText->SetText(*label);
  // On resuming, the text is brought up to date at once. During a pause Step returns early, so the
  // shown time stands still.
  if (!user().isPause) SetTimerText(BathCountdown::TimerText(countdown().Refresh(engine().clock())));
  Save(engine());
}

void BathModeManager::LoadBathComp() { OpenOnce(engine(), BathCompleateCheckDialog::kDialogName); }

void BathModeManager::LoadBathTimeExtension() {
  // Taking the lock keeps a double tap from asking for the transition twice.
  if (!user().isPushButton.Take()) return;
  Go<BathExtensionManager>();
}

void BathModeManager::BathTalk() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  const int n = tables->HomeVoiceText().GetRandomListNum(kTrivia, user().triviaVoiceNum);
  // The key joins the drawn number and the companion: 4 and 2 give "bath_trivia4_2".
  Say("bath_trivia" + std::to_string(n) + "_" + std::to_string(Companion()), WhileAlive(this, [this] { TalkEnd(); }));
}

std::string_view BathModeManager::Finish() { return countdown().Finish(engine().clock()); }

// Counts the old segment and starts the new one, but leaves the texts alone; OnOpen sets them when
// the screen returns.
void BathModeManager::Extend(int seconds) { countdown().Extend(engine().clock(), seconds); }

}  // namespace nk
