/*
 * Builds the tween around a Ref instead of the raw reference: once the Ref is empty, reads give a
 * default position and writes are skipped.
 */
#include "ui/widgets/AnchorTween.h"

#include "platform/tween/Tweens.h"

namespace nk {

Tween& MoveAnchored(RectTransform& rect, Vec2 end, double duration) {
  Ref<RectTransform> target(&rect);
  return Tweens::To<Vec2>(
             rect.engine(), [target] { return target ? target->anchoredPosition : Vec2(); },
             [target](const Vec2& p) {
               if (target) target->anchoredPosition = p;
             },
             end, duration)
      .SetTarget(&rect);
}

}  // namespace nk
