// "ProfileWarnigDialog": an input of the name or birthday dialogs could not be taken (an
// empty name, one of refused characters only, an incomplete date). OK closes it and the
// dialog beneath is there again, its input unchanged.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class ProfileWarnigDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ProfileWarnigDialog";

  void OnClickOk();
};

}  // namespace nk
