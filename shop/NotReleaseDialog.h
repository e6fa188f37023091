// Tells how a locked item of the shop unlocks; its close button closes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class NotReleaseDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "NotReleaseDialog";

  struct Args {
    std::string messageText;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("messageText", self.messageText);
    }
  };

  Ref<Text> messageText;

  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
