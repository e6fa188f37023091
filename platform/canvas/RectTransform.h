// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (a fraction of its own), an anchored position (the pivot's
// offset from the anchor point) and a size delta (the size beyond the anchors' span).
// Rotation, scale and depth come from the GameObject's transform. The anchored position
// is the truth for the x/y placement of a UI object; its transform's localPosition x/y are
// not used. The root canvas maps its rectangle onto the screen, in pixels.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace nk {

class Graphic;
class Canvas;

// Where a UI object's local coordinates land on the screen: screen = origin + axisX * x +
// axisY * y, and the object's rectangle in those local coordinates.
struct UiFrame {
  Vec2 origin;
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Rect rect;

  Vec2 ToScreen(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  // False when the mapping is degenerate (a zero scale): nothing can be hit there.
  bool ToLocal(Vec2 screen, Vec2& local) const;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Cloneable<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  RectTransform() = default;
  RectTransform(const RectTransform& other);

  // RectTransforms come from a pool of their own, so that the rectangles of a tree lie
  // close together in memory: the raycast reads every one of them.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  // The object's RectTransform, or null. Cheap: the raycast calls it for every node.
  static RectTransform* Find(const GameObject& object);
  // The object's RectTransform, added when missing.
  static RectTransform& Require(GameObject& object);
  // A new child object with a RectTransform (its first component).
  static RectTransform& CreateChild(GameObject& parent, std::string name);

  // The corner offsets from the anchors: lower-left and upper-right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Sets the size along one axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors, pivot and offsets in one go: stretches over the whole parent.
  void StretchToParent();

  Vec3 localScale() const { return gameObject().transform().localScale; }
  void SetLocalScale(Vec3 scale) { gameObject().transform().localScale = scale; }
  // The pivot relative to the parent's pivot, as the engine's localPosition reads it.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);

  // The rectangle in this object's local coordinates (the pivot at the origin).
  Rect rect() const;
  // The mapping of this object's local coordinates to the screen, through its parents up
  // to the root canvas.
  UiFrame Frame() const;
  // The four corners on the screen: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> ScreenCorners() const;
  // The bounding box of the corners on the screen.
  Rect ScreenRect() const;
  Vec2 ScreenCenter() const;
  // A screen point in this object's local coordinates; false when the object is scaled to
  // nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;

  // The graphic and the canvas on the same object, once they have been active. Cheap: the
  // raycast reads them for every node.
  Graphic* graphic() const { return graphic_.get(); }
  Canvas* canvas() const { return canvas_.get(); }
  // True while a live mask on the same object clips the subtree to this rectangle.
  bool clipsSubtree() const { return clipping_ > 0; }

  std::string Describe() const override;

  // The frame of a child inside a parent frame: the one placement rule, also used by the
  // raycast on its way down. A child without a RectTransform is placed by its transform
  // and spans its parent's rectangle.
  static UiFrame ChildFrame(const UiFrame& parent, const RectTransform* child, const Transform& transform);
  // The same rule run backwards for a point: the point in the child's local coordinates,
  // with the child's rectangle. False when the child is scaled to nothing.
  static bool ChildLocal(const Rect& parentRect, Vec2 parentPoint, const RectTransform* child, const Transform& transform,
                         Vec2& childPoint, Rect& childRect);
  // The placement rule itself: the child's pivot in the parent's local coordinates and the
  // child's own rectangle.
  static void RectPlacement(const Rect& parentRect, const RectTransform* child, const Transform& transform, Vec2& pos,
                            Rect& rect);

 private:
  friend class Graphic;
  friend class Canvas;
  friend class RectMask2D;

  Ref<Graphic> graphic_;
  Ref<Canvas> canvas_;
  int clipping_ = 0;
};

// Inline: the raycast runs these for every node.
inline void RectTransform::RectPlacement(const Rect& parentRect, const RectTransform* child, const Transform& transform,
                                         Vec2& pos, Rect& rect) {
  if (!child) {
    pos = transform.localPosition.xy();
    rect = Rect(parentRect.x - pos.x, parentRect.y - pos.y, parentRect.width, parentRect.height);
    return;
  }
  const Vec2 amin{parentRect.x + parentRect.width * child->anchorMin.x, parentRect.y + parentRect.height * child->anchorMin.y};
  const Vec2 span{parentRect.width * (child->anchorMax.x - child->anchorMin.x),
                  parentRect.height * (child->anchorMax.y - child->anchorMin.y)};
  const Vec2 size = span + child->sizeDelta;
  pos = Vec2(amin.x + span.x * child->pivot.x + child->anchoredPosition.x,
             amin.y + span.y * child->pivot.y + child->anchoredPosition.y);
  rect = Rect(-child->pivot.x * size.x, -child->pivot.y * size.y, size.x, size.y);
}

inline bool RectTransform::ChildLocal(const Rect& parentRect, Vec2 parentPoint, const RectTransform* child,
                                      const Transform& transform, Vec2& childPoint, Rect& childRect) {
  Vec2 pos;
  RectPlacement(parentRect, child, transform, pos, childRect);
  Vec2 d = parentPoint - pos;
  if (transform.localRotationZ != 0) {
    const double radians = -transform.localRotationZ * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    d = Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  }
  const float sx = transform.localScale.x;
  const float sy = transform.localScale.y;
  if (sx == 1 && sy == 1) {
    childPoint = d;
    return true;
  }
  if (sx == 0 || sy == 0) return false;
  childPoint = Vec2(d.x / sx, d.y / sy);
  return true;
}

}  // namespace nk
