// Marks its object (the root of its subtree) as surviving scene changes when it wakes.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class DontDestroy final : public Component {
 protected:
  void Awake() override;
};

}  // namespace nk
