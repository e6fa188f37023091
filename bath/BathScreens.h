// The look of the bath's dialogs, built into the home scene.
#pragma once

namespace nk {

class UIDialogManager;

// "DuringBathiDialog" (the timer still runs: "DuringBathiDialogOK" goes back to the bath,
// "DuringBathiDialogNo" ends it) and "DuringBathCancelDialog" ("DuringBathCancelDialogOK").
void AddBathDialogs(UIDialogManager& dialogs);

}  // namespace nk
