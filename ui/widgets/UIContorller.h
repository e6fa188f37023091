// Small tween helpers on one UI element (its own object): placing and moving its anchored
// position, fading its alpha (its canvas group's, else its graphic's colour) and its text's
// colour. The sleep and alarm screens fade and move their parts with it. An object that is
// no UI element is logged and left alone.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"

namespace nk {

class UIContorller final : public Component {
 public:
  static constexpr const char* kNoRect = "UIContorller needs a UI element";

  // Its own rectangle, or null.
  RectTransform* Rect() const { return RectTransform::Find(gameObject()); }

  void SetPoint(float x, float y);
  // The anchored position (and depth) to (x, y, z) in time seconds, ease-in-out quintic.
  void Move(float time, float x, float y, float z);
  void ChangeAlpha(float alpha, float time);
  void ChangeColorText(Color color, float time);
  void MoveAlpha(float time, float x, float y, float z, float alpha);
};

}  // namespace nk
