// A long item name in a shop cell: while the item is worn in the set being edited (its
// button cannot be pressed) a name of eight characters or more runs to the left and comes
// in again from the right; otherwise it stands at its place.
#pragma once

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class ItemNameSlide final : public Cloneable<ItemNameSlide> {
 public:
  static constexpr int kShortestRunning = 8;

  Ref<Text> itemName;
  Ref<RectTransform> rectTransform;
  Ref<RectTransform> parentRect;
  Ref<Button> button;
  float addPos = 0;
  Vec2 defPos;
  Vec2 backPos;
  // Units a second.
  float speed = 60;

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace nk
