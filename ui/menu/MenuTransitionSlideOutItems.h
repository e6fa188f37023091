// The items of a menu that slide out to their sides and back in: each item's home position
// and its position off screen, captured at the first slide.
#pragma once

#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

enum class SlideOutDirection { Up = 0, Donw = 1, Left = 2, Right = 3 };

struct MenuTransitionSlideOutItem {
  Ref<RectTransform> transform;
  SlideOutDirection direction = SlideOutDirection::Right;
  Vec2 positionFrom;
  Vec2 positionTo;

  void Initialize(float offsetX, float offsetY);
  void SetPositionFrom();
  void SetPositionTo();
  void Lerp(float t);
};

// The items of a menu that slide out to their sides and in from them. Home positions are
// captured at the first slide.
class MenuTransitionSlideOutItems final : public Component {
 public:
  std::vector<MenuTransitionSlideOutItem> items;
  bool isInitialized = false;

  void Initialize(float offsetX, float offsetY);
  void SetPositionFrom();
  void SetPositionTo();
  void Lerp(float t);
  void Direction(SlideOutDirection direction);
};

}  // namespace nk
