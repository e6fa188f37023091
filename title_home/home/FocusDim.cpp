/*
 * Draws the dim as a ring of quads around the mask's outline, leaving the inside undrawn. Update
 * records where the mask is, and OnPopulateMesh measures it anew to build the mesh; without a mask
 * the whole rectangle is filled.
 */
#include "title_home/home/FocusDim.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace nk {
namespace {

// The mask's centre and half size in the parent's units.
void HoleOf(const RectTransform& mask, Vec2& centre, Vec2& half) {
  const Vec3 at = mask.localPosition();
  const Vec3 scale = mask.localScale();
  centre = {at.x, at.y};
  // A mask of 200 by 100 at scale 1.5 gives half sizes of 150 and 75.
  half = {mask.sizeDelta.x * scale.x / 2, mask.sizeDelta.y * scale.y / 2};
}

}  // namespace

void FocusDim::Update() {
  if (!mask) return;
  Vec2 centre, half;
  HoleOf(*mask, centre, half);
  SetMeshField(seenCentre_, centre);
  SetMeshField(seenHalf_, half);
}

void FocusDim::OnPopulateMesh(VertexHelper& mesh) {
  const Rect area = rectTransform().rect();
  if (!mask) {
    AddRectQuad(mesh, area, color());
    return;
  }
  Vec2 centre, half;
  HoleOf(*mask, centre, half);
  // The hole's outline, counter-clockwise; each edge is pushed far outwards into a quad, and
  // the quads together cover everything around the hole.
  std::vector<Vec2> outline;
  if (shape == Shape::Circle) {
    for (int i = 0; i < kCircleSegments; ++i) {
      // 48 steps of 7.5 degrees; unequal half sizes make the hole an ellipse.
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
      outline.push_back({centre.x + half.x * std::cos(a), centre.y + half.y * std::sin(a)});
    }
  } else {
    outline = {{centre.x + half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y},
               {centre.x - half.x, centre.y + half.y}, {centre.x - half.x, centre.y - half.y}};
  }
  // The centre's offset is added so that the quads still pass the far edge when the hole is off
  // the middle: 1000 by 2000 with the centre at (100, -300) gives 12400.
  const float reach = 4 * (area.width + area.height) + std::abs(centre.x) + std::abs(centre.y);
  UIVertex v;
  v.color = color();
  const auto far = [&](Vec2 p) {
    const Vec2 d{p.x - centre.x, p.y - centre.y};
    // The floor keeps the division finite for a point that lies on the centre.
    const float length = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1e-3f);
    return Vec2{p.x + d.x / length * reach, p.y + d.y / length * reach};
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    // The remainder joins the last point to the first and closes the ring.
    const Vec2 b = outline[(i + 1) % outline.size()];
    UIVertex v0 = v, v1 = v, v2 = v, v3 = v;
    v0.position = {a.x, a.y, 0};
    v1.position = {b.x, b.y, 0};
    const Vec2 fb = far(b), fa = far(a);
    v2.position = {fb.x, fb.y, 0};
    v3.position = {fa.x, fa.y, 0};
    mesh.AddQuad(v0, v1, v2, v3);
  }
}

}  // namespace nk
