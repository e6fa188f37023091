// "FirstBirthdayDialog": the last of the first-run dialogs, the birthday, which is optional
// and can be given only once. OK with a whole date keeps it in the user record at once and
// asks "BirthdayWarningDialog", whose OK closes this dialog too; OK without one opens
// "ProfileWarnigDialog"; skip closes it and leaves the birthday as it is. However it
// closes, the first-run input is then done: the progress becomes 1 and the record is saved,
// which the first-run step waits for.
#pragma once

#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/picker/InputDate.h"

namespace nk {

class FirstBirthdayDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "FirstBirthdayDialog";

  Ref<InputDate> date;
  Ref<Button> okButton;

  void OnClickOk();
  void OnClickNo();

 protected:
  void Start() override;
  void OnCloseComplete() override;
};

}  // namespace nk
