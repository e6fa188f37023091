// "BirthdayWarningDialog": the question before a birthday is kept, since it cannot be
// changed later. OK closes every open dialog at once, the birthday dialog beneath among
// them, whose close then takes the date; Cancel closes only this question.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class BirthdayWarningDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BirthdayWarningDialog";

  void WarningOkButton();
  void WarningCancelButton();
};

}  // namespace nk
