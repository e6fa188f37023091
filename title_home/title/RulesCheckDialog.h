// "RulesCheckDialog": the acceptance of the terms of use and the privacy policy together,
// asked during the title sequence when the log-in calls for it. OK closes the dialog and,
// once it has finished closing, the user record's rules becomes kAccepted; "no" sets
// kRefused at once and leaves the dialog open (the sequence then goes back to the title).
// The terms link opens the terms page over it.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class RulesCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "RulesCheckDialog";
  static constexpr int kPending = 0;
  static constexpr int kAccepted = 1;
  static constexpr int kRefused = 2;

  void OnClickOk();
  void OnClickNo();
  void OnClickRules();

 protected:
  void OnCloseComplete() override;
};

}  // namespace nk
