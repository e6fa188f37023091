// "TitleMenuDialog": the title screen's menu of account and app matters: the take-over, the
// support dialog, the related links and the cache clear. Its close button is the dialog
// manager's. No parameters.
#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class TitleMenuDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TitleMenuDialog";

  // Reads the saved account again: without one, the take-over input opens without a token;
  // with one, a log-in first, whose token goes to the input (10000000: none).
  void OnTakeOver();
  void OnSupport();
  void OnRelatedLinkDialog();
  void OnCashClear();

  void TakeOver();
  void TakeOver(std::string token);
};

// The title screen's menu button: opens "TitleMenuDialog".
class TitleMenuButton final : public Component {
 public:
  void OnTitleMenuDialog();
};

}  // namespace nk
