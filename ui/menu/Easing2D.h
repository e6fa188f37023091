// Penner's back in-out curve on 2-D vectors, for slides and drawers.
#pragma once

#include "platform/core/Math.h"

namespace nk::Easing2D {

// From min at t = 0 to max at t = totaltime, dipping before min and passing max by an
// overshoot of s.
Vec2 BackInOut(float t, float totaltime, Vec2 min, Vec2 max, float s);

}  // namespace nk::Easing2D
