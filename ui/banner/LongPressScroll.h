// The banner strip's drag view: a horizontal scroll view that knows when a drag runs, so a
// page released during a drag stays held until the drag ends.
#pragma once

#include "platform/canvas/ScrollRect.h"
#include "platform/core/Ref.h"

namespace nk {

class LongPressBanner;

class LongPressScroll final : public Cloneable<LongPressScroll, ScrollRect> {
 public:
  // The page released during the drag, released in turn when the drag ends.
  Ref<LongPressBanner> pressedButton;

  bool isDrag() const { return isDrag_; }
  // Gives every page below it this scroll view.
  void GetBanner();
  // Records the page as pressed; whether a drag runs.
  bool CheckPressedStill(LongPressBanner& banner);

  void OnBeginDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  bool isDrag_ = false;
};

}  // namespace nk
