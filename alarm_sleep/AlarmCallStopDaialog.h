// The wake-up talk after the call ("AlarmCallStopDialog"): a clock and the companion on a
// large second picture of the home model, who talks through the talk box. A plain alarm ends
// with the stop button; a wake-up alarm's stop slides the stop and clock buttons away, slides
// in five answers (very good to very bad) while the model moves left, and the companion asks
// how the user slept and replies to the answer; the dialog ends when the reply has been
// spoken. The end puts the character the selector showed back on the model, closes this
// dialog and the call, and lets the alarm ring again. The answer is not kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "characters/HomeTalkPorts.h"
#include "characters/MenuModelController.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"
#include "ui/widgets/UIContorller.h"

namespace nk {

class AlarmCallStopDaialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmCallStopDialog";
  // The five answers, very good first.
  static constexpr int kAnswers = 5;
  static constexpr float kSlideSeconds = 0.5f;

  Ref<MenuModelController> modelController;
  Ref<TalkBoxPort> talkManager;
  Ref<UIContorller> stopButton, timeButton;
  std::array<Ref<UIContorller>, kAnswers> answerButtons;
  Ref<Text> timeText;
  // Where the companion's second picture goes.
  Ref<GameObject> parent;
  // The talk box's canvas, raised over the dialogs while this dialog is open.
  Ref<Canvas> talkCanvas;
  float stopStartPosX = 0;
  float stopEndPosX = 1000;
  float anserStartPosX = 300;
  float ansserEndPosX = -300;
  // The slide to the questions runs: answers are ignored meanwhile.
  bool ui_move = false;
  // The wake-up talks' numbers not drawn yet.
  std::vector<int> topVoiceNum;

  void OnClickStop();
  void OnClickAnsser(const std::string& mes);
  void OnClickOk();
  // The clock's number: a leading "0" below 10.
  static std::string DateSet(int date);
  // "alarm_wake_up" + N + "_" + c, "alarm_call_" + c, ...: the talk keys of companion c.
  static std::string WakeUpKey(int number, int companion);
  static std::string CallKey(int companion);
  static std::string QuestionnaireKey(int companion);
  static std::string AnswerKey(int companion);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  Task<void> UI_Move();
  Task<void> ExitCharChange();
  void Talk(const std::string& key, std::function<void()> end);
  void TalkEnd();
  void PlaceButtons();
  int Companion() const;

  int wakeUp_ = 0;
  int selectCharId_ = 0;
  int selectClothesId_ = 0;
  bool stopped_ = false;
  bool answered_ = false;
  bool ending_ = false;
  // The talk canvas's own order, given back at the end.
  int talkCanvasOrder_ = 50;
};

}  // namespace nk
