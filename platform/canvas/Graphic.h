// Base of everything a canvas draws (images, raw images, texts): a colour, whether it takes
// pointer hits, and a mesh in its local coordinates. The mesh is rebuilt on demand after a
// change (SetVerticesDirty, or a new rectangle), and the mesh modifiers on the same object
// edit it in component order.
#pragma once

#include <utility>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIVertex.h"
#include "platform/canvas/VertexHelper.h"
#include "platform/core/Component.h"

namespace nk {

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  const Color& color() const { return color_; }
  void SetColor(Color color);
  // False: pointer hits pass through to what lies below.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The colour's alpha times the alphas of the canvas groups above.
  float EffectiveAlpha() const;

  // Asks for a rebuild of the mesh; the next read of mesh() rebuilds it.
  void SetVerticesDirty() { dirty_ = true; }
  bool verticesDirty() const { return dirty_; }
  // The triangle stream as drawn, after the mesh modifiers.
  const std::vector<UIVertex>& mesh();
  // Rebuilds now.
  void Rebuild();
  int rebuildCount() const { return rebuildCount_; }

 protected:
  // Fills the mesh; the base draws one quad over the rectangle in the colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  // Sets a field the mesh depends on, asking for a rebuild when it changed.
  template <class T>
  void SetMeshField(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    dirty_ = true;
  }
  // Gives the rectangle a fixed size, its anchors drawn together at the lower-left one.
  void ApplyNativeSize(Vec2 size);
  // Subclasses that override these call the base.
  void Awake() override;
  void OnDestroy() override;

 private:
  Color color_ = Color::White();
  bool dirty_ = true;
  Rect builtRect_;
  std::vector<UIVertex> mesh_;
  int rebuildCount_ = 0;
};

// One quad over a local rectangle, corners from the lower-left going clockwise, with UVs
// from uv (a rectangle of the texture) and one colour.
void AddRectQuad(VertexHelper& mesh, const Rect& rect, Color color, const Rect& uv = Rect(0, 0, 1, 1));

}  // namespace nk
