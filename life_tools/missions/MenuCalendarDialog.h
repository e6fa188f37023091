// "MenuCalendarDialog" {"TitleText", "CloseButton"}: a day of the mission history with its
// missions' rows (made by the page before it opens); the close button closes it, then runs
// "CloseButton", which takes the rows away.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class MenuCalendarDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "MenuCalendarDialog";

  struct Args {
    std::string TitleText;
    DialogCallback CloseButton;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("TitleText", self.TitleText);
      v.Field("CloseButton", self.CloseButton);
    }
  };

  Ref<Text> titleText;
  DialogCallback onButtonClose;

  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
