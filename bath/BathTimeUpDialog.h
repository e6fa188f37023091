// The dialogs of the end of a bath. The time-up dialog offers an extension or the end; the
// end confirmation ends the bath and leads on by its style (the rating, or the time-again
// screen of an untimed bath); the time-end notice, opened by the bath top when the timer
// ran out there, leads back to the running bath, which then shows the time-up dialog.
#pragma once

#include <string_view>

#include "characters/MenuModelController.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class BathModeManager;

class BathTimeUpDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BathTimeUpDialog";

  bool extension = false;

  void OnClickExtension();
  void OnClickBathEnd();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;
};

class BathCompleateCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BathCompleateCheckDialog";

  Ref<BathModeManager> bathMode;

  void OnClickYES();
  void OnClickNO();

 protected:
  void OnCloseComplete() override;
};

class BathTimeEndDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BathTimeEndDialog";

  Ref<MenuModelController> modelController;

  void OnClickOK();

 protected:
  void OnCloseComplete() override;
};

}  // namespace nk
