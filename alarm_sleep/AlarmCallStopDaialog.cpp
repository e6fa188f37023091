/*
 * Leads the user through the talk that follows a ring, one step at a time. A plain alarm goes from
 * the stop button straight to ExitCharChange; a wake-up alarm goes through UI_Move, the question
 * and an answer, whose reply calls OnClickOk when it ends. stopped_, answered_ and ending_ let
 * each step start once, and OnInitialize resets them. OnCloseComplete gives back the borrowed
 * canvas order and clears the flag that holds back the next ring.
 */
#include "alarm_sleep/AlarmCallStopDaialog.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/VoiceTextConstants.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/core/Now.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

constexpr int kAlarmVoices = 3;
// The talk box sits over the dialogs while the companion talks in this one.
constexpr int kTalkOverDialogs = 150;
// The companion's second picture: larger than on the home, from the head down to the knees.
constexpr float kModelImageSide = 1500;

// Only x and the alpha change; y is read from the button so that the layout's own height is kept.
// A button that is not set in the scene is skipped.
void MoveAlphaX(UIContorller* button, float time, float x, float alpha) {
  if (!button || !button->Rect()) return;
  const Vec2 at = button->Rect()->anchoredPosition;
  button->MoveAlpha(time, x, at.y, 0, alpha);
}

}  // namespace

std::string AlarmCallStopDaialog::DateSet(int date) { return (date <= 9 ? "0" : "") + std::to_string(date); }

std::string AlarmCallStopDaialog::WakeUpKey(int number, int companion) {
  return "alarm_wake_up" + std::to_string(number) + "_" + std::to_string(companion);
}
std::string AlarmCallStopDaialog::CallKey(int companion) { return "alarm_call_" + std::to_string(companion); }
std::string AlarmCallStopDaialog::QuestionnaireKey(int companion) {
  return "alarm_questionnaire_" + std::to_string(companion);
}
std::string AlarmCallStopDaialog::AnswerKey(int companion) { return "alarm_answer_" + std::to_string(companion); }

int AlarmCallStopDaialog::Companion() const { return UserStatusManager::Of(engine()).character_id; }

void AlarmCallStopDaialog::Awake() {
  if (DataTableManager* tables = DataTableManager::InScene(engine())) tables->HomeVoiceText().VoiceText();
  HomeVoiceTextComponent::SetRandomList(kAlarmVoices, topVoiceNum);
}

void AlarmCallStopDaialog::OnEnable() { PlaceButtons(); }

// A time of 0 asks for no slide. The answers wait transparent at their own start position until
// UI_Move brings them in.
void AlarmCallStopDaialog::PlaceButtons() {
  MoveAlphaX(stopButton.get(), 0, stopStartPosX, 1);
  MoveAlphaX(timeButton.get(), 0, stopStartPosX, 1);
  for (const Ref<UIContorller>& answer : answerButtons) MoveAlphaX(answer.get(), 0, anserStartPosX, 0);
}

void AlarmCallStopDaialog::OnInitialize(const Params& param) {
  wakeUp_ = GetParamValue<int>(param, "WakeUp");
  // 0 stands for no character to put back, and ExitCharChange then leaves the model as it is.
  selectCharId_ = HasParam<int>(param, "select_char_id") ? GetParamValue<int>(param, "select_char_id") : 0;
  selectClothesId_ = GetParamValue<int>(param, "select_clothes_id");
  stopped_ = answered_ = ending_ = ui_move = false;
  if (modelController && parent) modelController->NewModelImageCreate(*parent, kModelImageSide, kModelImageSide, MovePoint::MenuCenter);
  // An order already raised is not saved, since a second initialisation would otherwise record 150
  // as the canvas's own.
  if (talkCanvas && talkCanvas->sortingOrder != kTalkOverDialogs) {
    talkCanvasOrder_ = talkCanvas->sortingOrder;
    talkCanvas->sortingOrder = kTalkOverDialogs;
  }
  PlaceButtons();
}

void AlarmCallStopDaialog::Update() {
  if (!timeText) return;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Without a user record the clock falls back to the device's local time.
  const DateTime now = user ? user->serverNowTime(engine().clock()) : LocalNow(engine().clock());
  std::string clock = DateSet(now.Hour()) + ":" + DateSet(now.Minute());
  // Runs on every update, but the text is only set when the minute shown changes, for example from
  // 07:05 to 07:06.
  if (clock != timeText->text()) timeText->SetText(std::move(clock));
}

// Without a talk box, end is called at once, so an answer still leads on to OnClickOk and the
// dialog can finish. Without tables the script is simply empty.
void AlarmCallStopDaialog::Talk(const std::string& key, std::function<void()> end) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  std::string script = tables ? tables->HomeVoiceText().VoiceText(key) : std::string();
  if (!talkManager) {
    if (end) end();
    return;
  }
  StartTask(talkManager->TalkPlay(std::move(script), std::move(end)), "AlarmCallStopDialog.Talk");
}

void AlarmCallStopDaialog::TalkEnd() { Log::Debug("AlarmCallStopDialog: the talk has ended"); }

void AlarmCallStopDaialog::OnOpenComplete() {
  std::string key = CallKey(Companion());
  if (wakeUp_ != 0) {
    // Talk 1 is used when there are no tables to draw from. Number 2 with companion 3 gives the
    // key "alarm_wake_up2_3", while a plain alarm uses "alarm_call_3".
    int number = 1;
    if (DataTableManager* tables = DataTableManager::InScene(engine()))
      number = tables->HomeVoiceText().GetRandomListNum(kAlarmVoices, topVoiceNum);
    key = WakeUpKey(number, Companion());
  }
  Talk(key, [this] { TalkEnd(); });
}

void AlarmCallStopDaialog::OnClickStop() {
  if (stopped_ || IsClosing()) return;
  stopped_ = true;
  if (wakeUp_ != 0) {
    StartTask(UI_Move(), "AlarmCallStopDialog.UI_Move");
    return;
  }
  StartTask(ExitCharChange(), "AlarmCallStopDialog.ExitCharChange");
}

Task<void> AlarmCallStopDaialog::UI_Move() {
  ui_move = true;
  MoveAlphaX(stopButton.get(), kSlideSeconds, stopEndPosX, 0);
  MoveAlphaX(timeButton.get(), kSlideSeconds, stopEndPosX, 0);
  for (const Ref<UIContorller>& answer : answerButtons) MoveAlphaX(answer.get(), kSlideSeconds, ansserEndPosX, 1);
  if (modelController) modelController->NewModelMove(kSlideSeconds, MovePoint::MenuLeft);
  // The wait is as long as the slide, so the question begins when the buttons have arrived;
  // ui_move refuses answers until then.
  co_await Seconds(kSlideSeconds);
  Talk(QuestionnaireKey(Companion()), [this] { TalkEnd(); });
  // The answers work while the question is still being asked.
  ui_move = false;
}

void AlarmCallStopDaialog::OnClickAnsser(const std::string& /*mes*/) {
  // stopped_ is required because the answers exist, though transparent, before the stop button has
  // been pressed.
  if (ui_move || !stopped_ || answered_ || IsClosing()) return;
  answered_ = true;
  Talk(AnswerKey(Companion()), [this] { OnClickOk(); });
}

void AlarmCallStopDaialog::OnClickOk() {
  if (ending_) return;
  StartTask(ExitCharChange(), "AlarmCallStopDialog.ExitCharChange");
}

Task<void> AlarmCallStopDaialog::ExitCharChange() {
  // Set before the model change is awaited, so an OnClickOk arriving meanwhile starts no second
  // exit.
  ending_ = true;
  if (selectCharId_ != 0 && modelController)
    co_await modelController->ChangeModel(MenuModelController::GetModelName(engine(), selectCharId_, selectClothesId_));
  if (talkManager) talkManager->TalkStop();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->CloseAll();
}

void AlarmCallStopDaialog::OnCloseComplete() {
  // AlarmManager::IsBusy reads this flag; while it is set no further slot is checked for ringing.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isCallDialog = false;
  if (talkCanvas) talkCanvas->sortingOrder = talkCanvasOrder_;
  if (modelController) modelController->NewModelImageDestroy();
}

}  // namespace nk
