// The dialog of the character selector: the five characters with their intimacy levels,
// the decide button and a close button, under a title given by text key. Opened by the
// host screens' selector buttons; while it is up the status header holds back its level-up
// check (charaSelectDisplay), also when it is closed without a choice.
#pragma once

#include <string>
#include <string_view>

#include "foundation/master/Localize.h"
#include "platform/core/Ref.h"
#include "shop/CharaChange.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class CharaSelectDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "CharaSelectDialog";
  static constexpr const char* kDefaultHeader = "change_soakmate";

  Ref<CharaChange> charaChange;
  Ref<Localize> localize_header;

  // Opens the selector with the title of the text key (empty: "change_soakmate").
  static void OnButtonOpen(Engine& engine, const std::string& header);
  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  // In the shop the chosen character is shown once the dialog has gone.
  void OnCloseComplete() override;
};

}  // namespace nk
