// "FirstPlayNameDialog": the player's name, the first of the first-run dialogs, at most
// eight characters of the name pattern, prefilled with the server's value. OK with a name
// keeps it in the user record and closes the dialog, which then opens
// "FirstHeroineNameDialog" with the heroine's names it was given; otherwise
// "ProfileWarnigDialog" opens over it.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/InputField.h"
#include "platform/core/Ref.h"
#include "title_home/firstrun/FirstHeroineNameDialog.h"
#include "title_home/firstrun/ProfileNameFilter.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class FirstPlayNameDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "FirstPlayNameDialog";

  struct Args {
    std::string playerName;
    FirstHeroineNameDialog::Args heroine;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("player_name", self.playerName);
      FirstHeroineNameDialog::Args::Fields(self.heroine, v);
    }
  };

  Ref<InputField> inputField;
  int textLength = ProfileNameFilter::kPlayerNameLength;

  // The name filter, on every change of the field.
  void ValueChange();
  void OnClickOk();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  FirstHeroineNameDialog::Args heroine_;
  bool accepted_ = false;
};

}  // namespace nk
