// The release checks that follow a level-up. Until the shop-release dialog comes with the
// shop, a new user level releases nothing that shows: the check ends at once, clearing the
// item-dialog flag the header set.
#pragma once

#include "ui/header/HeaderPorts.h"

namespace nk {

class LevelUpDisplay final : public LevelUpDisplayPort {
 public:
  void ShopReleaseUserLevel(int userLevel) override;
};

}  // namespace nk
