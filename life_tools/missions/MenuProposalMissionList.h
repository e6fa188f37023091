// A row of the mission history's day dialog: the mission's title and its cleared or
// not-cleared picture.
#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class MenuProposalMissionList final : public Cloneable<MenuProposalMissionList> {
 public:
  Ref<Text> titleText;
  Ref<Image> clearImage;

  Text* MissionTitleText() const { return titleText.get(); }
  Image* ClearImage() const { return clearImage.get(); }

  void RemapReferences(const CloneMap& map) override {
    map.Remap(titleText);
    map.Remap(clearImage);
  }
};

}  // namespace nk
