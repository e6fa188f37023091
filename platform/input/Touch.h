// One finger on the screen as the app polls it in a frame.
#pragma once

#include "platform/core/Math.h"

namespace nk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace nk
