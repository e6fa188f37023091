#include "alarm_sleep/AlarmScreens.h"

#include <array>
#include <string>

#include "alarm_sleep/AlarmCallDialog.h"
#include "alarm_sleep/AlarmCallStopDaialog.h"
#include "alarm_sleep/AlarmListSettingDialog.h"
#include "alarm_sleep/AlarmTopManager.h"
#include "ui/kit/Controls.h"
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

constexpr Picture kBellPicture{"Sprite/Home/alarm_icon", {}};

void AddListDialog(UIDialogManager& dialogs, AlarmManager* alarms) {
  auto& list = kit::AddDialog<AlarmListSettingDialog>(dialogs, std::string(AlarmListSettingDialog::kDialogName),
                                                      {kit::kDialogWidth, 1320});
  list.alarmManager = alarms;
  RectTransform& root = *RectTransform::Find(list.gameObject());
  kit::AddDialogText(list, "AlarmListTitle", "アラーム一覧", {0, 560}, {kit::kDialogTextWidth, 90}, kit::type::kTitle);
  for (int i = 0; i < AlarmManager::kSlotCount; ++i) {
    const std::string name = "AlarmItem" + std::to_string(i + 1);
    const float y = 400 - 170.0f * static_cast<float>(i);
    RectTransform& row = kit::AddFramedPanel(root, name, {0, y}, {780, 150});
    auto& item = row.gameObject().AddComponent<AlarmItem>();
    item.num = i + 1;
    kit::AddPicture(row, name + "Bell", kBellPicture, {-310, 0}, {80, 80});
    kit::AddLabel(row, name + "Label", "アラーム" + std::to_string(i + 1), {-170, 0}, kit::type::kNote, 180)
        .SetColor(kit::kSoftInk);
    item.timeText = &kit::AddLabel(row, name + "Time", "", {50, 0}, kit::type::kDisplay, 260);
    item.timeText->SetColor(kit::kInk);
    Slider& slider = kit::AddSwitch(row, name + "Switch", {280, 0});
    item.slider = &slider;
    AlarmItem* rowItem = &item;
    slider.onValueChanged.AddListener(WhileAlive(rowItem, [rowItem](float v) { rowItem->ActiveSlider(v); }));
    list.alarmItems[static_cast<std::size_t>(i)] = &item;
  }
  kit::AddDialogButton(list, "AlarmListClose", "とじる", {0, -520}, [&list] { list.OnClickNo(); });
}

}  // namespace

void AddAlarmScreens(const AlarmScreenParts& parts) {
  auto& menu = kit::AddMenu<AlarmTopManager>(parts.menus, parts.screen, std::string(AlarmTopManager::kMenuName));
  menu.modelController = parts.model;
  menu.talkManager = parts.talk;
  RectTransform& panel = kit::AddScreenPanel(menu);
  RectTransform& card = kit::AddFramedPanel(panel, "AlarmTopCard", {230, -120}, {540, 620});
  kit::AddPicture(card, "AlarmTopClock", kCallClockPicture, {0, 170}, {220, 220});
  menu.summary = &kit::AddLabel(card, "AlarmTopSummary", "", {0, 10}, kit::type::kSmall, 480);
  menu.summary->SetColor(kit::kInk);
  Button& listButton = kit::AddButton(card, "AlarmTopList", "アラーム設定", {0, -170}, {420, 140});
  AlarmTopManager* top = &menu;
  listButton.onClick.AddListener(WhileAlive(top, [top] { top->LoadAlarmList(); }));
  AddListDialog(parts.dialogs, parts.alarms);
}

void AddAlarmDialogs(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  AddCallDialog(dialogs, parts);
  AddStopDialog(dialogs, parts);
}

}  // namespace nk
