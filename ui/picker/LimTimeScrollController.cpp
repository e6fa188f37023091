/*
 * Lays out the items once on start, then reads the content's offset back into a value in every
 * Update and, after a quiet spell, picks the item to settle on. SetTime only moves the content, so
 * GetTime follows after the next Update.
 */
#include "ui/picker/LimTimeScrollController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace nk {

void LimTimeScrollController::CreatObject() {
  if (created_) return;
  created_ = true;
  RectTransform& rect = content();
  float padding = 0;
  if (ScrollRect* scroll = scrollView()) padding = std::max(0.0f, (scroll->viewRect().rect().height - height) / 2);
  // The size is set before top is computed, because top depends on it. With height 250, 31 items,
  // a view 750 high and pivot.y 1, padding is 250, the content 8250, and item 0 sits at -375, the
  // middle of the view.
  rect.SetSizeWithCurrentAnchors(Axis::Vertical, height * static_cast<float>(templateCount) + 2 * padding);
  const float top = (1 - rect.pivot.y) * rect.rect().height;
  BuildItems(
      templateCount, [this, top, padding](int i) { return top - padding - height * (static_cast<float>(i) + 0.5f); },
      [](int i) { return i; });
  isTouch = false;
}

void LimTimeScrollController::SetTime(int time) {
  RectTransform& rect = content();
  rect.anchoredPosition = {rect.anchoredPosition.x, height * static_cast<float>(time)};
}

int LimTimeScrollController::GetTime() {
  if (itemCnt < 0) itemCnt = 0;
  return itemCnt;
}

void LimTimeScrollController::Update() {
  if (!hasItems()) return;
  ScrollRect* scroll = scrollView();
  if (!scroll) return;
  const float y = offset();
  if (!(std::abs(scroll->velocity().y) > kSlowSpeed || isTouch)) {
    timer += engine().time().deltaTime;
    if (timer > kSettleDelay) {
      const int r = static_cast<int>(y) % static_cast<int>(height);
      const float whole = std::trunc(y / height);
      // With height 250, offset 610 is 4.4 tenths past item 2 and settles on 750, while 590 (3.6
      // tenths) goes back to 500. Offset -110 gives -4.4 and meets neither test; an exact 500
      // needs no tween.
      if (std::fmod(static_cast<float>(static_cast<int>(y)), height) / height * 10 > 4) {
        SettleTo(height * (whole + 1));
      } else if (std::abs(static_cast<float>(r) / height * 10) <= 4 && r != 0) {
        SettleTo(height * whole);
      }
      timer = 0;
    }
  }
  itemCnt = static_cast<int>(std::trunc(std::fmod(y, height * static_cast<float>(itemList.size())) / height));
}

}  // namespace nk
