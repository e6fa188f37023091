// The look of the bath's screens and dialogs, built into the home scene.
#pragma once

namespace nk {

class UIDialogManager;
struct HomeScreenParts;

// "DuringBathiDialog" (the timer still runs: "DuringBathiDialogOK" goes back to the bath,
// "DuringBathiDialogNo" ends it) and "DuringBathCancelDialog" ("DuringBathCancelDialogOK").
void AddBathDialogs(UIDialogManager& dialogs);

// The bath's screens, each under its menu name, with the objects a user taps:
//   "BathTop"         "BathReportButton", "BathPrivateButton", "BathBoilButton",
//                     "BathRecordButton", "BathTriviaButton"
//   "BathStyle"       "BathSlowlyButton", "BathAlmostButton", "BathShowerButton",
//                     "BathCompleteButton"
//   "BathStyleAgain"  "BathAgainSlowlyButton", "BathAgainAlmostButton", "BathAgainShowerButton"
//   "BathTimer"       wheels "BathTimerMin" and "BathTimerSec", "BathTimerSetButton",
//                     "BathNotTimerButton"
//   "BathTimerAgain"  wheels "BathAgainMin" and "BathAgainSec", "BathAgainSetButton",
//                     "BathAgainNotTimerButton"
//   "BathBoilSetTimer"  wheels "BathBoilMin" and "BathBoilSec", "BathBoilStartButton"
//   "BathBoilViewTimer" "BathBoilTimerText", "BathBoilStopButton"
//   "BathBoilCheck"   "BathBoilSlowlyButton", "BathBoilAlmostButton", "BathBoilNothingButton"
//   "BathTriviaTalk"  "BathTriviaNextButton", "BathTriviaSkipButton"
//   "BathTriviaRetry" "BathTriviaRetryButton", "BathTriviaTopButton"
//   "BathMode"        "BathTimerText", "BathPauseButton" (label "BathPauseLabel"),
//                     "BathExtendButton", "BathEndButton", "BathUntimedEndButton"
//   "BathExtension"   wheels "BathExtensionMin" and "BathExtensionSec",
//                     "BathExtensionButton", "BathNotExtensionButton"
//   "BathAnnser"      "BathRelax1Button" (the best) to "BathRelax5Button"
// and their dialogs: "BathRecordCheckDialog" ("BathRecordCheckYes", "BathRecordCheckNo"),
// "BathTimeUpDialog" ("BathTimeUpExtension", "BathTimeUpEnd"), "BathCompleateCheckDialog"
// ("BathCompleateYes", "BathCompleateNo"), "BathTimeEndDialog" ("BathTimeEndOK").
void AddBathScreens(const HomeScreenParts& home);

}  // namespace nk
