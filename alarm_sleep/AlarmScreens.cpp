/*
 * Builds the alarm's user interface in code: the top menu, the list, editor, confirmation and
 * completion dialogs behind it, and the two dialogs of a ringing alarm. AddAlarmScreens makes the
 * menu and the four setting dialogs, AddAlarmDialogs the call and stop dialogs, so a scene can
 * have the ringing part without the menu. Each builder creates a dialog, adds its widgets, stores
 * pointers to them in the dialog's fields and binds the buttons to its methods. Nothing is loaded
 * or saved here: texts that depend on an alarm start empty, and the dialog classes do the work
 * once a handler runs.
 */
#include "alarm_sleep/AlarmScreens.h"

#include <array>
#include <string>

#include "alarm_sleep/AlarmCallDialog.h"
#include "alarm_sleep/AlarmCallStopDaialog.h"
#include "alarm_sleep/AlarmListSettingDialog.h"
#include "alarm_sleep/AlarmSettingCompleateDialog.h"
#include "alarm_sleep/AlarmSettingEditorDialog.h"
#include "alarm_sleep/AlarmSettingSaveDialog.h"
#include "alarm_sleep/AlarmTopManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/touch/SliderPointerUp.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"

namespace nk {

using kit::Picture;

namespace {

constexpr Picture kCallClockPicture{"Sprite/Alarm/call_clock", {}};
constexpr Picture kWakeSkyPicture{"Sprite/Alarm/wake_sky", {}};
constexpr Picture kSleepPicture{"Sprite/Sleep/icon_moon", {}};

// The array's length is tied to the stop dialog's kAnswers, so a sixth label does not compile
// until that count grows too. The label is also the value handed to OnClickAnsser, so rewording
// one changes what that method receives.
constexpr std::array<const char*, AlarmCallStopDaialog::kAnswers> kAnswerLabels = {
    "ぐっすり眠れた", "よく眠れた", "ふつう", "あまり眠れなかった", "ぜんぜん眠れなかった"};

// The message starts empty and is kept in call.message for the dialog to fill. The stop handler
// holds a plain reference to the dialog, so the button must not be pressed after the dialog is
// gone.
void AddCallDialog(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  auto& call = kit::AddDialog<AlarmCallDialog>(dialogs, std::string(AlarmCallDialog::kDialogName), {kit::kDialogWidth, 860});
  call.charaChange = parts.selector;
  call.modelController = parts.model;
  RectTransform& root = *RectTransform::Find(call.gameObject());
  kit::AddPicture(root, "AlarmCallClock", kCallClockPicture, {0, 150}, {320, 320});
  call.message = &kit::AddDialogText(call, "AlarmCallMessage", "", {0, -90}, {kit::kDialogTextWidth, 120}, kit::type::kHeading);
  kit::AddDialogButton(call, "AlarmCallDialogStop", "とめる", {0, -280}, [&call] { call.OnClick(); }, {480, 140});
}

// Unlike the other dialogs this one takes the whole reference size, and its own frame image
// becomes the background. The clock, the stop button and the five answers each get a UIContorller,
// stored in the dialog so that it can address them as separate pieces.
void AddStopDialog(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  auto& stop = kit::AddDialog<AlarmCallStopDaialog>(dialogs, std::string(AlarmCallStopDaialog::kDialogName), kit::kReferenceSize);
  RectTransform& root = *RectTransform::Find(stop.gameObject());
  // Dereferenced without a check: this relies on AddDialog having put an Image on the dialog's own
  // object.
  Image& frame = *stop.gameObject().GetComponent<Image>();
  frame.SetColor(kit::kWhite);
  kit::SetPicture(frame, kWakeSkyPicture);
  stop.modelController = parts.model;
  stop.talkManager = parts.talk;
  stop.talkCanvas = parts.talkCanvas;
  stop.parent = &kit::AddStretchedRect(root, "AlarmModelParent").gameObject();

  // The clock and the stop button below take their x from the same field, stopStartPosX, so they
  // start in one column; changing the field shifts both.
  RectTransform& clock = kit::AddFramedPanel(root, "AlarmClock", {stop.stopStartPosX, 760}, {520, 200});
  stop.timeButton = &clock.gameObject().AddComponent<UIContorller>();
  stop.timeText = &kit::AddLabel(clock, "AlarmClockText", "", {0, 0}, kit::type::kNumeral, 520);
  stop.timeText->SetColor(kit::kInk);

  Button& stopButton = kit::AddDialogButton(stop, "AlarmCallStopDialogStop", "おきた！", {stop.stopStartPosX, -420},
                                            [&stop] { stop.OnClickStop(); }, {480, 150});
  stop.stopButton = &stopButton.gameObject().AddComponent<UIContorller>();

  // The answers stack downwards 130 apart: y is 300, 170, 40, -90 and -220. With a height of 110
  // that leaves 20 between two buttons.
  for (std::size_t i = 0; i < kAnswerLabels.size(); ++i) {
    const std::string label = kAnswerLabels[i];
    // The handler copies the label, because the local string is gone at the end of each pass while
    // the button keeps its handler.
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
constexpr Picture kEditPicture{"Sprite/Alarm/icon_edit", {}};
constexpr Picture kDayOnPicture{"Sprite/Alarm/day_on", {}};
constexpr Picture kDayOffPicture{"Sprite/Alarm/day_off", {}};
constexpr Picture kWakePicture{"Sprite/Alarm/icon_wake", {}};
constexpr Picture kRepeatPicture{"Sprite/Alarm/icon_repeat", {}};
constexpr Picture kSnoozePicture{"Sprite/Alarm/icon_snooze", {}};
constexpr Picture kVolumePicture{"Sprite/Settings/icon_sound", {}};
constexpr Picture kSavedPicture{"Sprite/Alarm/save_done", {}};
// Sunday first, in step with kDayNames and kDayHandlers in the editor: one index picks the label,
// the object name and the click handler. Reordering one of the three alone would make a button
// toggle a different day from the one it shows.
constexpr std::array<const char*, 7> kDayLabels = {"日", "月", "火", "水", "木", "金", "土"};

// A row of the editor: its mark, its name with a note under it, and its switch at the right
// (none without withSwitch).
Slider* AddEditorRow(RectTransform& root, const std::string& name, const Picture& icon, const std::string& label,
                     const std::string& note, float y, bool withSwitch = true) {
  // The mark is decoration, so it is taken out of hit testing and cannot catch a touch.
  kit::AddPicture(root, name + "Icon", icon, {-370, y}, {64, 64}).raycastTarget = false;
  kit::AddText(root, name + "Label", label, {-70, y + 20}, kit::type::kBody, 520, TextAnchor::MiddleLeft, kit::kInk);
  kit::AddText(root, name + "Note", note, {-70, y - 26}, kit::type::kFine, 520, TextAnchor::MiddleLeft, kit::kSoftInk);
  // Callers of a row without a switch get null and must not bind a listener to the result.
  return withSwitch ? &kit::AddSwitch(root, name + "Switch", {320, y}) : nullptr;
}

// "AlarmSettingEditorDialog": the time wheels "AlarmEditHour" and "AlarmEditMinute", the
// switches "AlarmEditWakeUpSwitch", "AlarmEditRepeatSwitch" and "AlarmEditSnoozeSwitch",
// the weekdays "AlarmEditSunday" to "AlarmEditSaturday", the snooze wheel "AlarmEditSnooze",
// the volume "AlarmEditVolume" and the save button "AlarmEditSave".
void AddEditorDialog(UIDialogManager& dialogs) {
  // The rows are placed by fixed y values from the wheels at 545 down to the save button at -745,
  // so inserting one means moving those below it by hand. Every widget the dialog reads later is
  // stored in a field here, and the dialog must not be used before this function has finished.
  auto& editor = kit::AddDialog<AlarmSettingEditorDialog>(dialogs, std::string(AlarmSettingEditorDialog::kDialogName),
                                                          {kit::kDialogWidth, 1780});
  RectTransform& root = *RectTransform::Find(editor.gameObject());
  editor.title = &kit::AddDialogText(editor, "AlarmEditTitle", "アラームの設定", {0, 800}, {kit::kDialogTextWidth, 80},
                                     kit::type::kTitle);
  editor.houreObj = &kit::AddWheel(root, "AlarmEditHour", {-185, 545}, "時");
  editor.houreObj->timeMinutes = TimeMinutes::twentyfour;
  editor.minObj = &kit::AddWheel(root, "AlarmEditMinute", {105, 545}, "分");
  editor.minObj->timeMinutes = TimeMinutes::sixty;

  // The listeners capture this pointer by value. WhileAlive ties those on sliders and day buttons
  // to the editor, so a late event does not reach a destroyed dialog.
  AlarmSettingEditorDialog* e = &editor;
  editor.wakeUpSlider = AddEditorRow(root, "AlarmEditWakeUp", kWakePicture, "めざましボイス", "キャラクターが声で起こしてくれます", 255);
  editor.repeatSlider = AddEditorRow(root, "AlarmEditRepeat", kRepeatPicture, "くりかえし", "えらんだ曜日に毎週鳴ります", 125);
  // The slider's new value is dropped; Change_Day_Of_The_Week takes no argument and has to read
  // the switch or its own state.
  editor.repeatSlider->onValueChanged.AddListener(WhileAlive(e, [e](float) { e->Change_Day_Of_The_Week(); }));
  // Both pictures are handed to the editor because the day buttons are all created with the "off"
  // one; showing a chosen day is left to the dialog.
  editor.offImage = kDayOffPicture;
  editor.onImage = kDayOnPicture;
  using Handler = void (AlarmSettingEditorDialog::*)();
  // Member function pointers let one loop bind seven separate methods. The order must stay Sunday
  // to Saturday, as in kDayNames below.
  static constexpr std::array<Handler, 7> kDayHandlers = {
      &AlarmSettingEditorDialog::OnClickSunday,   &AlarmSettingEditorDialog::OnClickMonday,
      &AlarmSettingEditorDialog::OnClickTuesday,  &AlarmSettingEditorDialog::OnClickWednesday,
      &AlarmSettingEditorDialog::OnClickThursday, &AlarmSettingEditorDialog::OnClickFriday,
      &AlarmSettingEditorDialog::OnClickSaturday};
  static constexpr std::array<const char*, 7> kDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
  for (std::size_t d = 0; d < kDayLabels.size(); ++d) {
    // Seven buttons centred on 0: d = 0 gives -348, d = 3 gives 0 and d = 6 gives 348. The pitch
    // of 116 less the width of 104 leaves 12 between neighbours.
    const float x = -348 + 116.0f * static_cast<float>(d);
    Button& day = kit::AddIconButton(root, std::string("AlarmEdit") + kDayNames[d], kDayOffPicture, {x, 5}, {104, 104});
    kit::AddText(RectTransform::Require(day.gameObject()), "Text", kDayLabels[d], {0, 0}, kit::type::kLabel, 100, TextAnchor::MiddleCenter,
                 kit::kInk);
    const Handler handler = kDayHandlers[d];
    day.onClick.AddListener(WhileAlive(e, [e, handler] { (e->*handler)(); }));
    // Index 0 is Sunday, the same order as AlarmCallTime::Weekdays.
    editor.dayButtons[d] = &day;
  }
  editor.snoozeSlider = AddEditorRow(root, "AlarmEditSnooze", kSnoozePicture, "スヌーズ", "止めたあと、もう一度鳴らします", -135);
  kit::AddText(root, "AlarmEditSnoozeEvery", "間隔", {-250, -305}, kit::type::kBody, 200, TextAnchor::MiddleRight,
               kit::kSoftInk);
  // The name ends in "Time" to stay apart from the row above, whose parts are named
  // "AlarmEditSnooze" plus "Icon", "Label", "Note" or "Switch".
  editor.snoozeTime = &kit::AddWheel(root, "AlarmEditSnoozeTime", {-30, -305}, "分",
                                     {.pitch = 80, .fontSize = kit::type::kHeading});
  editor.snoozeTime->timeMinutes = TimeMinutes::six_multi_five;

  // Called for the mark and the name only; the row has no switch, so the null result is ignored.
  // The slider added next can be named plain "AlarmEditVolume" because the row's own parts all
  // carry a suffix.
  AddEditorRow(root, "AlarmEditVolume", kVolumePicture, "音量", "", -525, false);
  Slider& volume = kit::AddVolumeSlider(root, "AlarmEditVolume", {60, -545}, {440, 44});
  // The range is set before the listener is added, so a change of value it may cause cannot reach
  // VolumChange while volumSlider and volumText are still unset. The range of 0 to 1 is also that
  // of the volume kept in the slot.
  volume.SetRange(0, 1);
  // Releasing the slider rings the alarm's chime once at the chosen volume.
  volume.gameObject().AddComponent<SliderPointerUp>().seName = "SE_001";
  volume.onValueChanged.AddListener(WhileAlive(e, [e](float v) { e->VolumChange(v); }));
  editor.volumSlider = &volume;
  editor.volumText = &kit::AddText(root, "AlarmEditVolumePercent", "", {355, -545}, kit::type::kLabel, 130,
                                   TextAnchor::MiddleRight, kit::kInk);

  Button& save = kit::AddDialogButton(editor, "AlarmEditSave", "保存する", {0, -745}, [e] { e->OnClickSave(); }, {480, 130});
  save.gameObject().GetComponent<Image>()->SetColor(kit::kAccentColour);
  editor.saveButton = &save;
}

// The dialog receives the alarm manager here, while the editor has no such pointer set: the editor
// collects the values and this confirmation is the step that can reach the manager.
void AddSaveDialog(UIDialogManager& dialogs, AlarmManager* alarms) {
  auto& confirm = kit::AddDialog<AlarmSettingSaveDialog>(dialogs, std::string(AlarmSettingSaveDialog::kDialogName),
                                                         {kit::kDialogWidth, 820});
  confirm.alarmManager = alarms;
  kit::AddDialogText(confirm, "AlarmSaveTitle", "この内容で保存しますか？", {0, 300}, {kit::kDialogTextWidth, 80},
                     kit::type::kTitle);
  RectTransform& root = *RectTransform::Find(confirm.gameObject());
  // The card is 700 by 360 and the summary is 640 wide and, after the change below, 320 high,
  // which leaves 30 at each side and 20 above and below. A fifth line needs both heights raised.
  RectTransform& card = kit::AddFramedPanel(root, "AlarmSaveCard", {0, 40}, {700, 360});
  confirm.summary = &kit::AddLabel(card, "AlarmSaveSummary", "", {0, 0}, kit::type::kBody, 640);
  confirm.summary->SetColor(kit::kInk);
  // Four lines: the time, the days, the call and snooze, the volume.
  confirm.summary->rectTransform().sizeDelta.y = 320;
  AlarmSettingSaveDialog* c = &confirm;
  // Two buttons 340 wide at -200 and 200 cover -370 to -30 and 30 to 370, so 60 stays free between
  // them.
  kit::AddDialogButton(confirm, "AlarmSaveNo", "もどる", {-200, -290}, [c] { c->OnClickNo(); }, {340, 120});
  Button& ok = kit::AddDialogButton(confirm, "AlarmSaveOk", "保存する", {200, -290}, [c] { c->OnClickOk(); }, {340, 120});
  ok.gameObject().GetComponent<Image>()->SetColor(kit::kAccentColour);
}

// Only the title is fixed; the line under it starts empty and is kept in done.words for the dialog
// to fill.
void AddCompleteDialog(UIDialogManager& dialogs) {
  auto& done = kit::AddDialog<AlarmSettingCompleateDialog>(dialogs, std::string(AlarmSettingCompleateDialog::kDialogName),
                                                           {kit::kDialogWidth, 860});
  RectTransform& root = *RectTransform::Find(done.gameObject());
  kit::AddPicture(root, "AlarmCompleteClock", kSavedPicture, {0, 220}, {280, 280});
  kit::AddDialogText(done, "AlarmCompleteTitle", "アラームを保存しました", {0, -10}, {kit::kDialogTextWidth, 80},
                     kit::type::kTitle);
  done.words = &kit::AddDialogText(done, "AlarmCompleteWords", "", {0, -145}, {kit::kDialogTextWidth, 150},
                                   kit::type::kBody);
  AlarmSettingCompleateDialog* d = &done;
  kit::AddDialogButton(done, "AlarmCompleteOk", "OK", {0, -320}, [d] { d->OnClickOk(); });
}

// Builds the list and then the three dialogs that follow from it, so one call gives the whole path
// from list to editor to confirmation to completion. The manager goes to the list and the
// confirmation.
void AddListDialog(UIDialogManager& dialogs, AlarmManager* alarms) {
  auto& list = kit::AddDialog<AlarmListSettingDialog>(dialogs, std::string(AlarmListSettingDialog::kDialogName),
                                                      {kit::kDialogWidth, 1320});
  list.alarmManager = alarms;
  RectTransform& root = *RectTransform::Find(list.gameObject());
  kit::AddDialogText(list, "AlarmListTitle", "アラーム一覧", {0, 560}, {kit::kDialogTextWidth, 90}, kit::type::kTitle);
  for (int i = 0; i < AlarmManager::kSlotCount; ++i) {
    const std::string name = "AlarmItem" + std::to_string(i + 1);
    // Five rows 170 apart, at 400, 230, 60, -110 and -280; a row is 150 high, so 20 is left
    // between two. A larger kSlotCount would run into the close button at -520: a sixth row would
    // stand at -450.
    const float y = 400 - 170.0f * static_cast<float>(i);
    RectTransform& row = kit::AddFramedPanel(root, name, {0, y}, {780, 150});
    auto& item = row.gameObject().AddComponent<AlarmItem>();
    // The row's number counts from 1 like the server's alarm_id, whereas alarmItems is indexed
    // from 0: the row with num 3 is alarmItems[2].
    item.num = i + 1;
    kit::AddPicture(row, name + "Bell", kBellPicture, {-330, 0}, {72, 72});
    kit::AddLabel(row, name + "Label", "アラーム" + std::to_string(i + 1), {-215, 0}, kit::type::kSmall, 150)
        .SetColor(kit::kSoftInk);
    item.timeText = &kit::AddLabel(row, name + "Time", "", {-15, 0}, kit::type::kDisplay, 240);
    item.timeText->SetColor(kit::kInk);
    Button& edit = kit::AddIconButton(row, name + "Edit", kEditPicture, {165, 0}, {96, 96});
    Slider& slider = kit::AddSwitch(row, name + "Switch", {300, 0});
    item.slider = &slider;
    // A pointer copied into the handlers, since the reference item belongs to this pass of the
    // loop alone.
    AlarmItem* rowItem = &item;
    // A change of the switch's value runs ActiveSlider, so code that sets the slider to show a
    // stored state may have to allow for this listener.
    slider.onValueChanged.AddListener(WhileAlive(rowItem, [rowItem](float v) { rowItem->ActiveSlider(v); }));
    AlarmListSettingDialog* owner = &list;
    // WhileAlive watches the row, while the dialog is captured as a plain pointer: the row must
    // not outlive the list it stands in.
    edit.onClick.AddListener(WhileAlive(rowItem, [owner, rowItem] { owner->OnClickEdit(*rowItem); }));
    list.alarmItems[static_cast<std::size_t>(i)] = &item;
  }
  kit::AddDialogButton(list, "AlarmListClose", "とじる", {0, -520}, [&list] { list.OnClickNo(); });
  AddEditorDialog(dialogs);
  AddSaveDialog(dialogs, alarms);
  AddCompleteDialog(dialogs);
}

}  // namespace

// Needs the menu host, the screen and the dialog host in parts. The alarm manager is passed on to
// the dialogs only; the menu itself works with the model and the talk manager.
void AddAlarmScreens(const AlarmScreenParts& parts) {
  auto& menu = kit::AddMenu<AlarmTopManager>(parts.menus, parts.screen, std::string(AlarmTopManager::kMenuName));
  menu.modelController = parts.model;
  menu.talkManager = parts.talk;
  RectTransform& panel = kit::AddScreenPanel(menu);
  RectTransform& card = kit::AddFramedPanel(panel, "AlarmTopCard", {230, -120}, {540, 620});
  kit::AddPicture(card, "AlarmTopClock", kCallClockPicture, {0, 170}, {220, 220});
  // Starts empty and is kept in the menu, which has to write the summary itself.
  menu.summary = &kit::AddLabel(card, "AlarmTopSummary", "", {0, 10}, kit::type::kSmall, 480);
  menu.summary->SetColor(kit::kInk);
  Button& listButton = kit::AddButton(card, "AlarmTopList", "アラーム設定", {0, -170}, {420, 140});
  AlarmTopManager* top = &menu;
  listButton.onClick.AddListener(WhileAlive(top, [top] { top->LoadAlarmList(); }));
  Button& sleepButton =
      kit::AddMenuButton(panel, "AlarmTopSleep", "おやすみサポート", kSleepPicture, {230, 300}, {540, 150});
  sleepButton.onClick.AddListener(WhileAlive(top, [top] { top->LoadSleepTop(); }));
  // Made together with the menu, so the dialogs are there before LoadAlarmList can be pressed.
  AddListDialog(parts.dialogs, parts.alarms);
}

// Both dialogs get the same model from parts. The selector goes to the call dialog alone, the talk
// manager and its canvas to the stop dialog alone.
void AddAlarmDialogs(UIDialogManager& dialogs, const AlarmDialogParts& parts) {
  AddCallDialog(dialogs, parts);
  AddStopDialog(dialogs, parts);
}

}  // namespace nk
