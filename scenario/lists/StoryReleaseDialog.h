// The dialog that announces a story released by an intimacy level-up. Its button clears the
// story-dialog flag and closes it; once it has closed on the home screen while the level-up
// is still marked, the level-up ends with the companion's level-up talk.
#pragma once

#include <string>
#include <string_view>

#include "characters/CharaCommunication.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class StoryReleaseDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "StoryReleaseDialog";

  struct Args {
    std::string messageText;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("messageText", self.messageText);
    }
  };

  Ref<Text> messageText;
  Ref<CharaCommunication> charaCommunication;
  Ref<SetHeaderState> setHeaderState;

  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;
};

}  // namespace nk
