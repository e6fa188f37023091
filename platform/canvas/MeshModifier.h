// A component that edits the mesh of the graphic on its object whenever that graphic
// rebuilds it (outlines, vertical text). Derive a component from this interface as well.
#pragma once

#include "platform/canvas/VertexHelper.h"

namespace nk {

class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace nk
