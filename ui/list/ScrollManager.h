// Lets a scroll view move vertically only while exactly one finger is on the screen: with
// none it stops at once (coasting included), and a second finger leaves it as it was.
#pragma once

#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class ScrollManager final : public Component {
 public:
  Ref<ScrollRect> scrollRect;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace nk
