// "MenuProposalDetailDialog" {"data": row}: a mission's title, description, progress
// ("progress / target") with its bar, deadline ("MM/dd HH:mm", or "-------" without one) and
// reward; its close button closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/status/MenuProposalScrollData.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class MenuProposalDetailDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "MenuProposalDetailDialog";
  // What a costume reward shows.
  static constexpr std::string_view kCostumeIcon = "itemicon_Lock";

  struct Args {
    std::shared_ptr<MenuProposalScrollData> data;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("data", self.data);
    }
  };

  Ref<Text> titleText, bodyText, progressText, deadlineText, rewardText;
  Ref<Slider> progressSlider;
  Ref<Image> rewardIcon;
  SpritePtr expSprite, intimacySprite, intimacyAllSprite, coinSprite, scenarioFlagSprite;

  void OnCloseButton();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  Task<void> LoadCostumeIcon(std::uint64_t opening);

  std::uint64_t opening_ = 0;
};

}  // namespace nk
