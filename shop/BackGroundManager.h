// The background pictures of the shop's background items, by the item's category number:
// bgSprite[category - 1]. The home screen and the shop show what the user set.
#pragma once

#include <vector>

#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class BackGroundManager final : public BackgroundSpritePort {
 public:
  std::vector<SpritePtr> bgSprite;

  // Null, logged, for an item the shop table lacks or a category without a picture.
  SpritePtr GetSettingSprite(int bgNumber) override;
};

}  // namespace nk
