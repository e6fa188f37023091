// The question the home screen asks while a bath is still running (after a restart of the
// app, say): go back to it, or end it. Going back opens the running bath once the dialog has
// closed; ending it clears and saves the bathing flag and says so.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class DuringBathiDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "DuringBathiDialog";
  static constexpr const char* kBathMenu = "BathMode";

  bool isOk = false;

  void OnClickOk();
  void OnClickNo();

 protected:
  void OnCloseComplete() override;
};

// The notice that the running bath was ended; its button closes it.
class DuringBathCancelDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "DuringBathCancelDialog";

  void OnClickCancel();
};

}  // namespace nk
