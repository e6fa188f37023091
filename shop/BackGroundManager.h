// The background pictures of the shop's background items, by the item's category number:
// bgPicture[category - 1] is the picture's resource path (empty: none). The home screen and
// the shop show what the user set. A picture is decoded when asked for, not before: each is
// a full screen (8 MB of pixels), and only the one in use is wanted; while it is shown the
// picture cache gives the same one back at once.
#pragma once

#include <string>
#include <vector>

#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class BackGroundManager final : public BackgroundSpritePort {
 public:
  std::vector<std::string> bgPicture;

  // Null, logged, for an item the shop table lacks or a category without a picture.
  SpritePtr GetSettingSprite(int bgNumber) override;
};

}  // namespace nk
