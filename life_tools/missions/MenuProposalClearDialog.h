// "MenuProposalClearDialog" {"data": row, "on_close", "reward_value", "reward_type"}: a
// cleared mission's title and its reward (the amount for types 1 to 5 with their picture,
// the story mark for 6, nothing for 0; another type changes nothing). Its close button
// closes it, then calls "on_close". No screen opens it today: it is there for a reward shown
// mission by mission.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/status/MenuProposalScrollData.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class MenuProposalClearDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "MenuProposalClearDialog";

  struct Args {
    std::shared_ptr<MenuProposalScrollData> data;
    DialogCallback onClose;
    int rewardValue = 0;
    int rewardType = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("data", self.data);
      v.Field("on_close", self.onClose);
      v.Field("reward_value", self.rewardValue);
      v.Field("reward_type", self.rewardType);
    }
  };

  Ref<Text> titleText, rewardText;
  Ref<Image> rewardIcon;
  DialogCallback onClose;
  SpritePtr costumeSprite, expSprite, intimacySprite, intimacyAllSprite, coinSprite, scenarioFlagSprite;

  void OnCloseButton();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
