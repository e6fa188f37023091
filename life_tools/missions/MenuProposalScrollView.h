// The view of one mission row on the missions screen's lists: its title, progress bar,
// deadline, reward and the button the row calls for (claim when its condition holds, the
// details otherwise; neither once claimed, when the grey cover and the claimed label show).
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/status/MenuProposalScrollData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

class MenuProposalListTab;

class MenuProposalScrollView final : public Cloneable<MenuProposalScrollView, UIScrollContentView> {
 public:
  std::shared_ptr<MenuProposalScrollData> missionData;
  Ref<Button> infoButton, completeButton;
  Ref<GameObject> clearText, grayOut;
  Ref<Text> missionText;
  Ref<Slider> progressBar;
  Ref<Text> deadlineText;
  Ref<GameObject> deadlineTextLabel;
  Ref<Text> rewardValueText;
  Ref<Image> rewardIcon;
  SpritePtr coinSprite, expSprite, intimacySprite;
  bool achieved = false;
  // The tab whose list shows this row; it sends the claims.
  Ref<MenuProposalListTab> tab;

  void OnButtonInfo();
  void OnButtonComplete();

  void RemapReferences(const CloneMap& map) override;

 protected:
  // The buttons call this view.
  void Awake() override;
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override;

 private:
  Task<void> LoadCostumeIcon(int itemId, std::uint64_t binding);

  std::uint64_t binding_ = 0;
};

}  // namespace nk
