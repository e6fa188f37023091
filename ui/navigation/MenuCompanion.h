// The companion who stands beside the feature screens (the home model), as those screens
// see it: a point to stand at. The characters' model controller is the one there is.
#pragma once

#include "platform/core/Component.h"
#include "ui/navigation/MovePoint.h"

namespace nk {

class MenuCompanion : public Component {
 public:
  // Takes the point as its own and stands there at once.
  virtual void StandAt(MovePoint point) = 0;
};

}  // namespace nk
