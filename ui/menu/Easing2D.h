// The back in-out curve on 2-D vectors, for slides and drawers: two cubic halves that pull
// back a little behind the start before setting off and run a little past the end before
// settling, the overshoot growing with s (1.525 s in each half).
#pragma once

#include "platform/core/Math.h"

namespace nk::Easing2D {

// From min at t = 0 to max at t = totaltime, dipping before min and passing max by an
// overshoot of s.
Vec2 BackInOut(float t, float totaltime, Vec2 min, Vec2 max, float s);

}  // namespace nk::Easing2D
