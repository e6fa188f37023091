#include "platform/canvas/Painting.h"

#include <fmt/format.h>

namespace nk {

PaintText PaintShape(PaintShapeKind kind, Vec2 centre, float size, Color color) {
  // In Noto Sans CJK JP the marks are one em wide; the circles' ink is 0.9 em across, the
  // square's 0.8 em, both centred 0.38 em above the baseline.
  char32_t mark = U'\u25CF';
  float ink = 0.9f;
  switch (kind) {
    case PaintShapeKind::Disc: break;
    case PaintShapeKind::Circle: mark = U'\u25CB'; break;
    case PaintShapeKind::Square: mark = U'\u25A0', ink = 0.8f; break;
  }
  const float em = size / ink;
  return PaintText{"", em, color, Vec2(centre.x - em / 2, centre.y - 0.38f * em), {PaintGlyph{mark, 0, em}}, em};
}

void Painting::SetCommands(std::vector<PaintCommand> commands) {
  commands_ = std::move(commands);
  ++version_;
  SetVerticesDirty();
}

std::string Painting::Describe() const { return fmt::format("{} primitives", commands_.size()); }

void Painting::OnPopulateMesh(VertexHelper& mesh) { mesh.Clear(); }

}  // namespace nk
