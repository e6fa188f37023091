// The end of a dress-up: "着せ替えが完了しました" (and, for the status set, that the home does not
// show it). Its close button closes it and the character on screen thanks the user.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class CharaChange;
class MenuModelController;

class ClothesChangeDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ClothesChangeDialog";
  static constexpr int kThanksVoice = 2017;

  struct Args {
    std::string messageText;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("messageText", self.messageText);
    }
  };

  Ref<CharaChange> charaChange;
  Ref<MenuModelController> modelController;
  Ref<Text> messageText;

  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override {}
};

}  // namespace nk
