// The home tutorial's dim: the whole rectangle in its colour except a hole where the focus
// mask stands, a circle or a rectangle of the mask's size times its scale. It follows the
// mask (a sibling under the same parent) every frame.
#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Ref.h"

namespace nk {

class FocusDim final : public Graphic {
 public:
  enum class Shape { Circle, Rectangle };
  static constexpr int kCircleSegments = 48;

  Ref<RectTransform> mask;
  Shape shape = Shape::Circle;

  void SetShape(Shape value) { SetMeshField(shape, value); }

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  void Update() override;

 private:
  Vec2 seenCentre_;
  Vec2 seenHalf_;
};

}  // namespace nk
