// "BirthdaySettingDialog": the birthday asked for by the profile, which lets the user set it
// only while none is given. OK (on only with a whole date) asks "BirthdayWarningDialog" and
// stores nothing; Cancel empties the date and closes. As it starts closing it hands
// "on_close" the date it holds: (0, 0) after Cancel, the date chosen after the question's OK.
#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/picker/InputDate.h"

namespace nk {

class BirthdaySettingDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BirthdaySettingDialog";

  struct Args {
    std::function<void(int month, int day)> onClose;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("on_close", self.onClose);
    }
  };

  Ref<InputDate> date;
  Ref<Button> okButton;
  std::function<void(int month, int day)> onClose;

  void OnOkButton();
  void OnCancelButton();

 protected:
  void Start() override;
  void OnInitialize(const Params& param) override;
  void OnClose() override;
};

}  // namespace nk
