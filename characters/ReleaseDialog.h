// The shop-release dialog ("ShopReleaseDialog"): costume items of the new level are in the
// shop. Its button clears the item-dialog flag and closes it; once closed, the story check
// runs for the header's intimacy level.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class LevelUpDisplay;
class SetHeaderState;

class ReleaseDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ShopReleaseDialog";

  Ref<LevelUpDisplay> levelUpDisplay;
  Ref<SetHeaderState> setHeaderState;

  void OnButtonClose();

 protected:
  void OnCloseComplete() override;
};

}  // namespace nk
