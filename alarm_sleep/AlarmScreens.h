// The look of the alarm's screen and dialogs on the home scene: the call ("AlarmCallDialog", its stop
// button "AlarmCallDialogStop") and the wake-up talk ("AlarmCallStopDialog": the clock, the
// stop button "AlarmCallStopDialogStop" and the five answers "AlarmAnswer1" to
// "AlarmAnswer5", very good first).
#pragma once

namespace nk {

class AlarmManager;
class Canvas;
class MenuManager;
class RectTransform;
class CharaSelectionPort;
class MenuModelController;
class TalkBoxPort;
class UIDialogManager;

struct AlarmDialogParts {
  MenuModelController* model = nullptr;
  TalkBoxPort* talk = nullptr;
  // The talk box's canvas: the wake-up talk raises it over the dialogs while it is open.
  Canvas* talkCanvas = nullptr;
  CharaSelectionPort* selector = nullptr;
};

void AddAlarmDialogs(UIDialogManager& dialogs, const AlarmDialogParts& parts);

struct AlarmScreenParts {
  MenuManager& menus;
  // The canvas the menus hang from.
  RectTransform& screen;
  UIDialogManager& dialogs;
  MenuModelController* model = nullptr;
  TalkBoxPort* talk = nullptr;
  AlarmManager* alarms = nullptr;
};

// "AlarmTop" (its buttons "AlarmTopList") and "AlarmListSettingDialog" (the rows
// "AlarmItem1" to "AlarmItem5", each with its switch "AlarmItem<n>Switch", and the close
// button "AlarmListClose").
void AddAlarmScreens(const AlarmScreenParts& parts);

}  // namespace nk
