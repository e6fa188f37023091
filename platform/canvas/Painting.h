// A graphic drawn from a list of primitives in its local coordinates, in drawing order:
// filled rectangles, runs of glyphs of a font, pictures, and clip rectangles around some of
// them (round shapes are glyphs: they come out smooth). What a document engine lays out (the web view's pages) is drawn this
// way: a list too long to become one mesh, of which the renderer draws only what is in view.
// The graphic's colour tints every primitive and its alpha multiplies theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Texture.h"

namespace nk {

struct PaintFill {
  Rect rect;
  Color color;
};

// A character in the cell of its advance, drawn as a label draws it.
struct PaintGlyph {
  char32_t codePoint;
  // The cell's left edge from the run's origin along the baseline, and its width.
  float x;
  float advance;
};

// Glyphs of one font, size (the em, in local units) and colour on one baseline; origin is
// the pen's start on the baseline.
struct PaintText {
  // The family, as a label's font names it ("" the default face).
  std::string font;
  float size = 0;
  Color color;
  Vec2 origin;
  std::vector<PaintGlyph> glyphs;
  // The pen's advance over the whole run.
  float width = 0;
};

struct PaintPicture {
  TexturePtr texture;
  Rect rect;
  Color tint = Color::White();
};

// What follows, up to the matching PaintUnclip, is drawn only inside rect (and inside the
// clips around it).
struct PaintClip {
  Rect rect;
};
struct PaintUnclip {};

using PaintCommand = std::variant<PaintFill, PaintText, PaintPicture, PaintClip, PaintUnclip>;

enum class PaintShapeKind { Disc, Circle, Square };

// A round or square mark size across, centred on centre (local units, y upward): a glyph of
// the default face's geometric marks (● ○ ■), so its edge is smooth at any size.
PaintText PaintShape(PaintShapeKind kind, Vec2 centre, float size, Color color);

class Painting : public Cloneable<Painting, Graphic> {
 public:
  const std::vector<PaintCommand>& commands() const { return commands_; }
  void SetCommands(std::vector<PaintCommand> commands);
  // Moves on with every new list.
  std::uint64_t version() const { return version_; }

  std::string Describe() const override;

 protected:
  // No mesh: the renderer draws the commands.
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  std::vector<PaintCommand> commands_;
  std::uint64_t version_ = 0;
};

}  // namespace nk
