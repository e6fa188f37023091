/*
 * Turns the stored text and style into quads: the UTF-8 string is converted to UTF-16, the
 * engine's shared typesetter places it in the rectangle, and each resulting cell becomes one quad.
 * Measuring goes through the same layout call, so size and mesh agree for the same rectangle and
 * style. No layout is kept here; each call works it out again.
 */
#include "platform/canvas/Text.h"

#include <fmt/format.h>

#include "platform/text/Utf16.h"

namespace nk {

void Text::SetText(std::string text) { SetMeshField(text_, std::move(text)); }

void Text::SetFontSize(int size) { SetMeshField(fontSize_, size); }

void Text::SetAlignment(TextAnchor alignment) { SetMeshField(alignment_, alignment); }

void Text::SetLineSpacing(float spacing) { SetMeshField(lineSpacing_, spacing); }

void Text::SetFont(std::string family) { SetMeshField(font_, std::move(family)); }

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { SetMeshField(horizontalOverflow_, mode); }

void Text::SetVerticalOverflow(VerticalWrapMode mode) { SetMeshField(verticalOverflow_, mode); }
void Text::SetPhrases(bool phrases) { SetMeshField(phrases_, phrases); }

std::u16string Text::CodeUnits() const { return Utf8ToUtf16(text_); }

// The font in the result is a view of font_, so a style must not outlive this object or a change
// of its font.
TextStyle Text::Style() const {
  return {font_, static_cast<float>(fontSize_), kLineHeightEm * lineSpacing_, alignment_, horizontalOverflow_,
          verticalOverflow_, phrases_};
}

Vec2 Text::PreferredSize() { return PreferredLayout().size; }

TextLayout Text::PreferredLayout() { return Typesetter::Of(engine()).Layout(CodeUnits(), Style(), rectTransform().rect()); }

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const std::u16string units = CodeUnits();
  if (units.empty()) return;
  const TextLayout layout = Typesetter::Of(engine()).Layout(units, Style(), rectTransform().rect());
  UIVertex v;
  v.color = color();
  auto corner = [&](float px, float py, float u, float t) {
    v.position = Vec3(px, py, 0);
    v.uv0 = Vec2(u, t);
    return v;
  };
  // Cells without area still add a quad; skipping them would shift the vertices of the units after
  // them.
  for (const Rect& c : layout.cells) {
    const float x0 = c.x, x1 = c.x + c.width, y0 = c.y, y1 = c.y + c.height;
    mesh.AddQuad(corner(x0, y1, 0, 1), corner(x1, y1, 1, 1), corner(x1, y0, 1, 0), corner(x0, y0, 0, 0));
  }
}

std::string Text::Describe() const {
  std::string shown;
  // The bytes of a multi-byte UTF-8 character are 0x80 or above, so none is mistaken for a quote
  // or a line break.
  for (char c : text_) {
    if (c == '\n') {
      shown += "\\n";
      continue;
    }
    if (c == '"') shown += '\\';
    shown += c;
  }
  return fmt::format("\"{}\"", shown);
}

}  // namespace nk
