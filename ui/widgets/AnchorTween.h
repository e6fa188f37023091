// A tween of a UI element's anchored position, from where it stands when the tween begins;
// the element is the tween's target, so the tween ends with it.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/tween/Tween.h"

namespace nk {

Tween& MoveAnchored(RectTransform& rect, Vec2 end, double duration);

}  // namespace nk
