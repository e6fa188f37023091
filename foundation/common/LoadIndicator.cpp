/*
 * Counts shows and hides even while no indicator object is set, so the pairs stay balanced.
 */
#include "foundation/common/LoadIndicator.h"

namespace nk {

void LoadIndicator::Show() {
  ++showCount_;
  if (indicatorObject) indicatorObject->SetActive(true);
}

void LoadIndicator::Hide() {
  if (showCount_ > 0) --showCount_;
  if (showCount_ == 0 && indicatorObject) indicatorObject->SetActive(false);
}

}  // namespace nk
