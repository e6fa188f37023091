// Fades the lower edge of a picture's quad out over a share of its height, so that a
// character drawn down to the edge of its picture does not end in a cut line wherever the
// screens place it.
#pragma once

#include "platform/canvas/MeshModifier.h"
#include "platform/core/Component.h"

namespace nk {

class LowerEdgeFade final : public Cloneable<LowerEdgeFade>, public MeshModifier {
 public:
  // The share of the height that fades, from 0 at the edge to the full colour above.
  float share = 0.1f;

  void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace nk
