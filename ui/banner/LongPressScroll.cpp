/*
 * Tracks whether a drag runs and remembers the page that asked about it on release, so that the
 * end of the drag can finish that page's press.
 */
#include "ui/banner/LongPressScroll.h"

#include "platform/core/GameObject.h"
#include "ui/banner/LongPressBanner.h"

namespace nk {

void LongPressScroll::GetBanner() {
  for (LongPressBanner* banner : gameObject().GetComponentsInChildren<LongPressBanner>(Inactive::Include))
    banner->scroll = this;
}

bool LongPressScroll::CheckPressedStill(LongPressBanner& banner) {
  pressedButton = &banner;
  return isDrag_;
}

void LongPressScroll::OnBeginDrag(PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  isDrag_ = true;
}

void LongPressScroll::OnEndDrag(PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  isDrag_ = false;
  if (LongPressBanner* held = pressedButton.get()) held->EndPress();
  // Cleared so that the end of the next drag does not release the same page again.
  pressedButton = nullptr;
}

}  // namespace nk
