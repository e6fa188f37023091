/*
 * Keeps a mesh cached until something it depends on changes. mesh() checks the dirty flag and
 * compares the present rectangle with the one last built for; Rebuild then has OnPopulateMesh fill
 * a helper, passes it through the live modifiers and stores the result. Awake and OnDestroy
 * maintain the RectTransform's pointer back to its graphic.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/MeshModifier.h"
#include "platform/core/GameObject.h"

namespace nk {

// The mesh, built rectangle and rebuild count keep their defaults, so a copy starts dirty and
// builds its own mesh.
Graphic::Graphic(const Graphic& other) : Component(other), raycastTarget(other.raycastTarget), color_(other.color_) {}

void Graphic::SetColor(Color color) { SetMeshField(color_, color); }

void Graphic::ApplyNativeSize(Vec2 size) {
  RectTransform& rt = rectTransform();
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = size;
  dirty_ = true;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::AlphaOf(gameObject()); }

void Graphic::Awake() { rectTransform().graphic_ = this; }

void Graphic::OnDestroy() {
  // Another graphic may have registered since, and its pointer must survive the end of this one.
  if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

const std::vector<UIVertex>& Graphic::mesh() {
  if (dirty_ || rectTransform().rect() != builtRect_) Rebuild();
  return mesh_;
}

void Graphic::Rebuild() {
  builtRect_ = rectTransform().rect();
  // Cleared before populating, so a SetVerticesDirty made during the build still counts at the
  // next read.
  dirty_ = false;
  ++rebuildCount_;
  VertexHelper helper;
  OnPopulateMesh(helper);
  for (const auto& component : gameObject().components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (modifier && component->isActiveAndEnabled() && !component->destroyed()) modifier->ModifyMesh(helper);
  }
  mesh_ = helper.Take();
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) { AddRectQuad(mesh, rectTransform().rect(), color_); }

void AddRectQuad(VertexHelper& mesh, const Rect& r, Color color, const Rect& uv) {
  auto vertex = [&](float x, float y, float u, float v) {
    UIVertex out;
    out.position = Vec3(x, y, 0);
    out.color = color;
    out.uv0 = Vec2(u, v);
    return out;
  };
  mesh.AddQuad(vertex(r.x, r.y, uv.x, uv.y), vertex(r.x, r.y + r.height, uv.x, uv.y + uv.height),
               vertex(r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height),
               vertex(r.x + r.width, r.y, uv.x + uv.width, uv.y));
}

}  // namespace nk
