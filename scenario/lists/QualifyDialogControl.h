// The dialog a locked story's button opens: the story's title, the intimacy level it needs
// and the episode to read first ("第n話", or "なし"). Each text is set only when its key is
// given; the button closes the top dialog.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class QualifyDialogControl final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "QualifyDialog";
  // The prerequisite line of a story with none.
  static constexpr const char* kNoEpisode = "なし";

  struct Args {
    std::string ScenarioName;
    int QualifyLV = 0;
    std::string ReadingStory;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("ScenarioName", self.ScenarioName);
      v.Field("QualifyLV", self.QualifyLV);
      v.Field("ReadingStory", self.ReadingStory);
    }
  };

  Ref<Text> _scenarioNameText, _qualifyLVText, _readScenarioText;

  void OnButtonClick();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
