#include "platform/canvas/Text.h"

#include <fmt/format.h>

#include <vector>

#include "platform/text/Utf16.h"

namespace nk {

namespace {

float Advance(char16_t c, float fontSize) {
  if (c == u'\n' || IsLowSurrogate(c)) return 0;
  return c < 0x80 ? fontSize / 2 : fontSize;
}

// The width of each line of the text.
std::vector<float> LineWidths(const std::u16string& text, float fontSize) {
  std::vector<float> widths{0};
  for (char16_t c : text) {
    if (c == u'\n') {
      widths.push_back(0);
      continue;
    }
    widths.back() += Advance(c, fontSize);
  }
  return widths;
}

}  // namespace

void Text::SetText(std::string text) { SetMeshField(text_, std::move(text)); }

void Text::SetFontSize(int size) { SetMeshField(fontSize_, size); }

void Text::SetAlignment(TextAnchor alignment) { SetMeshField(alignment_, alignment); }

void Text::SetLineSpacing(float spacing) { SetMeshField(lineSpacing_, spacing); }

std::u16string Text::CodeUnits() const { return Utf8ToUtf16(text_); }

Vec2 Text::PreferredSize() const {
  const auto widths = LineWidths(Utf8ToUtf16(text_), static_cast<float>(fontSize_));
  float width = 0;
  for (float w : widths) width = std::max(width, w);
  const float size = static_cast<float>(fontSize_);
  return {width, size + static_cast<float>(widths.size() - 1) * size * kLineHeightEm * lineSpacing_};
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const std::u16string units = Utf8ToUtf16(text_);
  if (units.empty()) return;
  const float size = static_cast<float>(fontSize_);
  const float lineHeight = size * kLineHeightEm * lineSpacing_;
  const auto widths = LineWidths(units, size);
  const Rect r = rectTransform().rect();
  const int column = static_cast<int>(alignment_) % 3;
  const int row = static_cast<int>(alignment_) / 3;
  const float blockHeight = size + static_cast<float>(widths.size() - 1) * lineHeight;
  const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;
  auto lineStart = [&](std::size_t line) {
    const float w = widths[line];
    return column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  };
  std::size_t line = 0;
  float x = lineStart(0);
  float y = top;
  for (char16_t c : units) {
    const float advance = Advance(c, size);
    UIVertex v;
    v.color = color();
    auto corner = [&](float px, float py, float u, float t) {
      v.position = Vec3(px, py, 0);
      v.uv0 = Vec2(u, t);
      return v;
    };
    mesh.AddQuad(corner(x, y, 0, 1), corner(x + advance, y, 1, 1), corner(x + advance, y - size, 1, 0),
                 corner(x, y - size, 0, 0));
    x += advance;
    if (c == u'\n') {
      ++line;
      x = lineStart(line);
      y -= lineHeight;
    }
  }
}

std::string Text::Describe() const {
  std::string shown;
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
