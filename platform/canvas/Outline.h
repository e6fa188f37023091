// An outline around the glyphs of the graphic on the same object: four copies of its mesh,
// shifted by the effect distance and drawn in the effect colour beneath the original.
#pragma once

#include "platform/canvas/MeshModifier.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class Outline : public Cloneable<Outline>, public MeshModifier {
 public:
  const Color& effectColor() const { return effectColor_; }
  void SetEffectColor(Color color);
  Vec2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vec2 distance);
  // The copies take the graphic's alpha times the effect colour's.
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  void MarkDirty();

  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 effectDistance_{1, -1};
};

}  // namespace nk
