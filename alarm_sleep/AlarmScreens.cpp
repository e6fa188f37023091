#include "alarm_sleep/AlarmScreens.h"

#include <array>
#include <string>

#include "alarm_sleep/AlarmCallDialog.h"
#include "alarm_sleep/AlarmCallStopDaialog.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"

namespace nk {

using kit::Picture;

namespace {

constexpr Picture kCallClockPicture{"Sprite/Alarm/call_clock", {}};
constexpr Picture kWakeSkyPicture{"Sprite/Alarm/wake_sky", {}};

constexpr std::array<const char*, AlarmCallStopDaialog::kAnswers> kAnswerLabels = {
    "ぐっすり眠れた", "よく眠れた", "ふつう", "あまり眠れなかった", "ぜんぜん眠れなかった"};

void AddCallDialog(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  auto& call = kit::AddDialog<AlarmCallDialog>(dialogs, std::string(AlarmCallDialog::kDialogName), {kit::kDialogWidth, 860});
  call.charaChange = parts.selector;
  call.modelController = parts.model;
  RectTransform& root = *RectTransform::Find(call.gameObject());
  kit::AddPicture(root, "AlarmCallClock", kCallClockPicture, {0, 150}, {320, 320});
  call.message = &kit::AddDialogText(call, "AlarmCallMessage", "", {0, -90}, {kit::kDialogTextWidth, 120}, kit::type::kHeading);
  kit::AddDialogButton(call, "AlarmCallDialogStop", "とめる", {0, -280}, [&call] { call.OnClick(); }, {480, 140});
}

void AddStopDialog(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  auto& stop = kit::AddDialog<AlarmCallStopDaialog>(dialogs, std::string(AlarmCallStopDaialog::kDialogName), kit::kReferenceSize);
  RectTransform& root = *RectTransform::Find(stop.gameObject());
  Image& frame = *stop.gameObject().GetComponent<Image>();
  frame.SetColor(kit::kWhite);
  kit::SetPicture(frame, kWakeSkyPicture);
  stop.modelController = parts.model;
  stop.talkManager = parts.talk;
  stop.talkCanvas = parts.talkCanvas;
  stop.parent = &kit::AddStretchedRect(root, "AlarmModelParent").gameObject();

  RectTransform& clock = kit::AddFramedPanel(root, "AlarmClock", {stop.stopStartPosX, 760}, {520, 200});
  stop.timeButton = &clock.gameObject().AddComponent<UIContorller>();
  stop.timeText = &kit::AddLabel(clock, "AlarmClockText", "", {0, 0}, 120, 520);
  stop.timeText->SetColor(kit::kInk);

  Button& stopButton = kit::AddDialogButton(stop, "AlarmCallStopDialogStop", "おきた！", {stop.stopStartPosX, -420},
                                            [&stop] { stop.OnClickStop(); }, {480, 150});
  stop.stopButton = &stopButton.gameObject().AddComponent<UIContorller>();

  for (std::size_t i = 0; i < kAnswerLabels.size(); ++i) {
    const std::string label = kAnswerLabels[i];
    Button& answer = kit::AddDialogButton(stop, "AlarmAnswer" + std::to_string(i + 1), label,
                                          {stop.anserStartPosX, 300 - 130.0f * static_cast<float>(i)},
                                          [&stop, label] { stop.OnClickAnsser(label); }, {500, 110});
    // From the dialog's right edge: hidden beyond it, shown inside it.
    RectTransform& rect = *RectTransform::Find(answer.gameObject());
    rect.anchorMin = rect.anchorMax = {1, 0.5f};
    stop.answerButtons[i] = &answer.gameObject().AddComponent<UIContorller>();
  }
}

}  // namespace

void AddAlarmDialogs(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  AddCallDialog(dialogs, parts);
  AddStopDialog(dialogs, parts);
}

}  // namespace nk
