// "FirstHeroineNameDialog": the heroine's family and given names, which the stories use,
// each at most four characters of the name pattern, prefilled with the server's values. OK
// with both names given keeps them in the user record and closes the dialog, which then
// opens "FirstBirthdayDialog"; otherwise "ProfileWarnigDialog" opens over it.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/InputField.h"
#include "platform/core/Ref.h"
#include "title_home/firstrun/ProfileNameFilter.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class FirstHeroineNameDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "FirstHeroineNameDialog";

  struct Args {
    std::string heroineLastName;
    std::string heroineFirstName;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("heroine_last_name", self.heroineLastName);
      v.Field("heroine_first_name", self.heroineFirstName);
    }
  };

  Ref<InputField> last_text;
  Ref<InputField> first_text;
  int textLength = ProfileNameFilter::kHeroineNameLength;

  // The name filter, on every change of either field.
  void LastName_ValueChange();
  void FirstName_ValueChange();
  void OnClickOk();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  bool accepted_ = false;
};

}  // namespace nk
