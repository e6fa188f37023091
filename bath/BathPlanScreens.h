// The look of the personalised bath plan, built into the home scene: its input screen, its
// result and its timer, and the dialog of a bedtime before the bath time.
#pragma once

namespace nk {

struct HomeScreenParts;

// The screens, each under its menu name, with the objects a user taps:
//   "BathPrivateInputInfo" hour wheels "BathPlanBathHour", "BathPlanBedHour" (00 to 30),
//                          minute wheels "BathPlanBathMinute", "BathPlanBedMinute" (00 to
//                          55), style chips "BathPlanStyle0" to "BathPlanStyle3" (the list
//                          "BathPlanStyleList"), temperature chips "BathPlanTemperature0"
//                          (42℃) to "BathPlanTemperature4" (38℃) (the list
//                          "BathPlanTemperatureList"), "BathPlanDecideButton"
//   "BathPrivateResult"    lines "BathPlanLine1" to "BathPlanLine4", "BathPlanBathingButton",
//                          "BathPlanNotBathingButton"
//   "BathPrivateTimer"     "BathPlanTimeText", "BathPlanTimerSetButton",
//                          "BathPlanNoTimerButton"
// and "BathPrivateCheckDialog" ("BathPrivateCheckOK").
void AddBathPlanScreens(const HomeScreenParts& home);

}  // namespace nk
