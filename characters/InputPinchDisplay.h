// Two fingers on the camera screen scale its model: the change of their distance, in world
// units of the main camera, times the sensitivity, is raised with each step in which both
// move (positive as they spread). On the desktop the mouse wheel does the same: its travel
// (in screen pixels, as it scrolls lists) counts as the fingers' spread.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class InputPinchDisplay final : public Component {
 public:
  int sensitivity = 1;
  bool isPinch = false;
  float backDist = 0;

  Event<>& PinchStart() { return pinchStart_; }
  Event<float>& PinchUpdate() { return pinchUpdate_; }
  Event<>& PinchEnd() { return pinchEnd_; }

 protected:
  void Update() override;

 private:
  Event<> pinchStart_;
  Event<float> pinchUpdate_;
  Event<> pinchEnd_;
};

}  // namespace nk
