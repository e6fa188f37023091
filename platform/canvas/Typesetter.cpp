/*
 * Turns UTF-16 text into one positioned box per code unit. Advances come from font metrics in font
 * sizes, are scaled to the text's size, and feed the line wrapper; the lines are then cut to the
 * height, aligned and walked unit by unit. Font metrics and the phrase breaker are created on
 * first use and kept for later layouts.
 */
#include "platform/canvas/Typesetter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/font/FontLocator.h"
#include "platform/font/FontMetrics.h"
#include "platform/text/LineWrap.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

// Lines that fit a rectangle exactly still count as fitting after rounding.
constexpr float kFitTolerance = 1e-3f;

float FallbackAdvanceEm(char32_t c) { return c < 0x80 ? 0.5f : 1.0f; }

}  // namespace

Typesetter::Typesetter(Engine&) {}

Typesetter::~Typesetter() = default;


// A font that failed to open is cached as null, so it is not searched for again. Entries are never
// removed, so a returned pointer stays good as long as the typesetter. The warning comes once for
// all families together.
FontMetrics* Typesetter::Metrics(std::string_view font) {
  auto it = fonts_.find(std::string(font));
  if (it != fonts_.end()) return it->second.get();
  std::string error;
  std::unique_ptr<FontMetrics> metrics;
  if (auto face = FontLocator::Find(font, &error)) metrics = FontMetrics::Open(*face, &error);
  if (!metrics && !warned_) {
    warned_ = true;
    Log::Warning("Text layout without font metrics (every character a half or a full font size wide): {}", error);
  }
  return fonts_.emplace(std::string(font), std::move(metrics)).first->second.get();
}

std::vector<float> Typesetter::AdvancesEm(std::u16string_view units, std::string_view font) {
  FontMetrics* metrics = Metrics(font);
  std::vector<float> advances(units.size(), 0);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (c == u'\n' || c == u'\r' || IsLowSurrogate(c)) continue;
    char32_t cp = c;
    if (IsHighSurrogate(c)) {
      const bool paired = i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
      // A pair is measured as one character and its second half keeps advance 0: 0xD83D 0xDE00
      // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired first half is measured as
      // U+FFFD.
      cp = paired ? 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00)
                  : 0xFFFD;
    }
    advances[i] = metrics ? metrics->AdvanceEm(cp) : FallbackAdvanceEm(cp);
  }
  // A lone second half shows as a replacement character.
  for (std::size_t i = 0; i < units.size(); ++i)
    if (IsLowSurrogate(units[i]) && (i == 0 || !IsHighSurrogate(units[i - 1])))
      advances[i] = metrics ? metrics->AdvanceEm(0xFFFD) : 1.0f;
  return advances;
}

TextLayout Typesetter::Layout(std::u16string_view units, const TextStyle& style, const Rect& rect) {
  TextLayout layout;
  if (units.empty()) return layout;
  const float size = style.fontSize;
  std::vector<float> advances = AdvancesEm(units, style.font);
  for (float& a : advances) a *= size;
  const float maxWidth = style.horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : INFINITY;
  std::vector<WrappedLine> lines;
  // Balancing needs a finite width to share out, so with horizontal overflow the ordinary wrapper
  // runs even for phrases.
  if (style.phrases && std::isfinite(maxWidth)) {
    if (!phraseBreaker_) phraseBreaker_ = std::make_unique<LineBreaker>(LineBreakUnit::Phrases);
    lines = WrapBalanced(units, advances, phraseBreaker_->Breaks(units), maxWidth);
  } else {
    lines = WrapLines(units, advances, breaker_.Breaks(units), maxWidth);
  }

  const float lineHeight = size * style.lineHeight;
  std::size_t shown = lines.size();
  if (style.verticalOverflow == VerticalWrapMode::Truncate) {
    // Counts the lines whose bottom stays inside the rectangle. With size 20, line distance 26 and
    // height 50, the bottoms lie at 20, 46 and 72, so two lines are shown and the block is 46
    // tall.
    shown = 0;
    while (shown < lines.size() && size + static_cast<float>(shown) * lineHeight <= rect.height + kFitTolerance) ++shown;
  }
  const float blockHeight = shown == 0 ? 0 : size + static_cast<float>(shown - 1) * lineHeight;
  // Relies on TextAnchor listing left, center, right within upper, middle, lower: MiddleRight is
  // 5, so column 2 and row 1. Reordering the enum breaks this.
  const int column = static_cast<int>(style.alignment) % 3;
  const int row = static_cast<int>(style.alignment) / 3;
  const float top = row == 0   ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + blockHeight) / 2
                               : rect.y + blockHeight;
  layout.cells.resize(units.size());
  float widest = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const WrappedLine& line = lines[l];
    const float w = line.width;
    float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
    const float y = top - static_cast<float>(l) * lineHeight;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      // y is the line's top edge and y grows upward, so the box starts one font size below it.
      // Units of cut lines still get a cell, which keeps indexes matched to the text.
      layout.cells[k] = l < shown ? Rect(x, y - size, advances[k], size) : Rect(rect.x, top, 0, 0);
      x += advances[k];
    }
    if (l < shown) widest = std::max(widest, w);
  }
  layout.lineCount = static_cast<int>(shown);
  layout.size = {widest, blockHeight};
  return layout;
}

}  // namespace nk
