// "TutorialRestartDialog" {"Scene"}: tells a returning user that the tutorial goes on where
// it was left. OK closes it; as it starts closing the music fades out over a second, and
// once closed the scene changes to "Scene".
#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class TutorialRestartDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TutorialRestartDialog";
  static constexpr float kMusicFadeSeconds = 1;

  struct Args {
    std::string scene;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("Scene", self.scene);
    }
  };

  void OnClickOk();

 protected:
  void OnInitialize(const Params& param) override;
  void OnClose() override;
  void OnCloseComplete() override;

 private:
  std::string scene_;
};

}  // namespace nk
