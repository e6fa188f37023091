/*
 * Cuts a picture's single quad in two at the given share of its height and makes the lowest two
 * corners transparent, so the colour interpolation across the lower strip draws the fade. Other
 * meshes and shares outside 0 to 1 stay untouched.
 */
#include "characters/LowerEdgeFade.h"

#include <vector>

namespace nk {

void LowerEdgeFade::ModifyMesh(VertexHelper& mesh) {
  std::vector<UIVertex> in;
  mesh.GetUIVertexStream(in);
  // One quad as 0, 1, 2, 2, 3, 0, corner 0 the lower left and 2 the upper right.
  if (in.size() != 6 || !(share > 0 && share < 1)) return;
  const UIVertex low0 = in[0], high1 = in[1], high2 = in[2], low3 = in[4];
  auto between = [&](const UIVertex& low, const UIVertex& high) {
    UIVertex v = low;
    v.position = Vec3::Lerp(low.position, high.position, share);
    v.uv0 = Vec2::Lerp(low.uv0, high.uv0, share);
    return v;
  };
  // The cut corners keep the lower corners' full colour. A quad 1280 high with share 0.1 is cut
  // 128 above its edge.
  const UIVertex mid0 = between(low0, high1), mid3 = between(low3, high2);
  UIVertex clear0 = low0, clear3 = low3;
  clear0.color.a = clear3.color.a = 0;
  mesh.Clear();
  mesh.AddQuad(mid0, high1, high2, mid3);
  mesh.AddQuad(clear0, mid0, mid3, clear3);
}

}  // namespace nk
