/*
 * Scrolls a long item name inside its cell, frame by frame, while the cell's button is disabled.
 * Start must see the label at rest, since defPos and backPos are both taken from there.
 */
#include "shop/ItemNameSlide.h"

#include "platform/core/GameObject.h"
#include "platform/text/Utf16.h"

namespace nk {

void ItemNameSlide::Start() {
  if (!rectTransform) return;
  defPos = rectTransform->anchoredPosition;
  backPos = defPos + Vec2{parentRect ? parentRect->sizeDelta.x : 0, 0};
}

void ItemNameSlide::Update() {
  if (!itemName || !rectTransform) return;
  if (Utf16Length(itemName->text()) < kShortestRunning) return;
  if (button && !button->interactable()) {
    if (addPos <= itemName->PreferredSize().x) {
      const float step = speed * engine().time().deltaTime;
      addPos += step;
      rectTransform->anchoredPosition.x -= step;
      return;
    }
    // Starts the count one cell width below zero, matching backPos: with a cell of 200 and a name
    // of 300, addPos runs from -200 to 300, so the name crosses 500 units before it wraps.
    addPos = -(parentRect ? parentRect->sizeDelta.x : 0);
    rectTransform->anchoredPosition = backPos;
    return;
  }
  if (rectTransform->anchoredPosition != defPos) rectTransform->anchoredPosition = defPos;
}

void ItemNameSlide::RemapReferences(const CloneMap& map) {
  map.Remap(itemName);
  map.Remap(rectTransform);
  map.Remap(parentRect);
  map.Remap(button);
}

}  // namespace nk
