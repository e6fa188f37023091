/*
 * Rewrites the mesh its graphic has just built into five layers, and asks that graphic for a
 * rebuild when the colour or distance changes. Because it works on whatever earlier modifiers
 * left, two outlines on one object multiply: 6 vertices become 30, then 150.
 */
#include "platform/canvas/Outline.h"

#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/core/GameObject.h"

namespace nk {

void Outline::SetEffectColor(Color color) {
  if (color == effectColor_) return;
  effectColor_ = color;
  MarkDirty();
}

void Outline::SetEffectDistance(Vec2 distance) {
  if (distance == effectDistance_) return;
  effectDistance_ = distance;
  MarkDirty();
}

void Outline::MarkDirty() {
  // Without a graphic on the object there is no mesh to refresh, and the new value is just kept.
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Outline::ModifyMesh(VertexHelper& mesh) {
  std::vector<UIVertex> original;
  mesh.GetUIVertexStream(original);
  if (original.empty()) return;
  std::vector<UIVertex> out;
  out.reserve(original.size() * 5);
  const Vec2 d = effectDistance_;
  for (Vec2 shift : {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)}) {
    for (UIVertex v : original) {
      v.position = Vec3(v.position.x + shift.x, v.position.y + shift.y, v.position.z);
      // An effect alpha of 0.5 over a vertex alpha of 0.5 gives 0.25, so the outline fades with
      // its graphic.
      const float alpha = useGraphicAlpha ? effectColor_.a * v.color.a : effectColor_.a;
      v.color = effectColor_.WithAlpha(alpha);
      out.push_back(v);
    }
  }
  // The original goes last because triangles are drawn in stream order, and it must cover the
  // copies.
  out.insert(out.end(), original.begin(), original.end());
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(out);
}

}  // namespace nk
