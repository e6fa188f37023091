// The sleep screens on the home scene, each under its menu name, with the objects a user taps:
//   "SleepTop"      "SleepTopSleep" (sleep mode), "SleepTopAlarm" (the alarm's screen)
//   "SleepMode"     "SleepModeSleep" (lights off now), "SleepModeSupport" (the bedtime talk)
//   "SleepSupport"  "SleepSupportTalk", "SleepSupportSleep", "SleepSupportNoSleep"
//   "SleepDark"     "SleepDarkTap" (the whole screen)
// and, shared by them, the dimming overlay "SleepOverlay" over the room and the companion, and
// the back button "SleepBackButton" of sleep mode and sleep support.
#pragma once

namespace nk {

class AdvTalkManager;
class MenuManager;
class MenuModelController;
class RectTransform;
class SetHeaderState;

struct SleepScreenParts {
  MenuManager& menus;
  // The canvas the menus hang from.
  RectTransform& screen;
  SetHeaderState& header;
  MenuModelController* model = nullptr;
  AdvTalkManager* talk = nullptr;
};

void AddSleepScreens(const SleepScreenParts& parts);

}  // namespace nk
