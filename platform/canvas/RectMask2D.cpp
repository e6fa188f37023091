/*
 * While enabled, counts itself in the clipping_ of its object's RectTransform, and refuses screen
 * points outside that rectangle. Without a RectTransform it lets every point through.
 */
#include "platform/canvas/RectMask2D.h"

#include "platform/canvas/RectTransform.h"

namespace nk {

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint) const {
  const RectTransform* rt = RectTransform::Find(gameObject());
  if (!rt) return true;
  const UiFrame frame = rt->Frame();
  Vec2 local;
  // A frame scaled to nothing cannot map the point, so the hit is refused.
  return frame.ToLocal(screenPoint, local) && frame.rect.Contains(local);
}

void RectMask2D::OnEnable() { ++RectTransform::Require(gameObject()).clipping_; }

void RectMask2D::OnDisable() {
  if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->clipping_ > 0) --rt->clipping_;
}

}  // namespace nk
