// "SettingDefalutCheckDialog": asks before the settings screen goes back to its defaults.
// Yes resets the screen (nothing is saved until the screen saves) and closes the dialog;
// no only closes it.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class SettingsMenuManager;

class SettingDefalutCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "SettingDefalutCheckDialog";

  Ref<SettingsMenuManager> settings;

  void OnClickOk();
  void OnClickNo();
};

}  // namespace nk
