#include "platform/text/LineWrap.h"

#include <stdexcept>

#include "platform/text/Utf16.h"

namespace nk {
namespace {

// What may stand past the end of a line: spaces, and the line break itself.
bool Hangs(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\n' || c == u'\r'; }

WrappedLine Line(std::u16string_view text, std::span<const float> advances, std::size_t begin, std::size_t end) {
  std::size_t shown = end;
  while (shown > begin && Hangs(text[shown - 1])) --shown;
  float width = 0;
  for (std::size_t i = begin; i < shown; ++i) width += advances[i];
  return {begin, end, width};
}

// Where to cut a line that has no break opportunity before unit i overflows it.
std::size_t ForcedCut(std::u16string_view text, std::size_t start, std::size_t i) {
  if (!IsLowSurrogate(text[i]) || !IsHighSurrogate(text[i - 1])) return i;
  // The pair stays whole: on this line when it is its first character, else on the next.
  return i - 1 > start ? i - 1 : i + 1;
}

}  // namespace

std::vector<WrappedLine> WrapLines(std::u16string_view text, std::span<const float> advances,
                                   std::span<const LineBreak> breaks, float maxWidth) {
  if (advances.size() != text.size() || breaks.size() != text.size())
    throw std::invalid_argument("WrapLines: one advance and one break per unit");
  std::vector<WrappedLine> lines;
  std::size_t start = 0;
  // Where the current line may end (start when nowhere yet), and its width before unit i.
  std::size_t lastBreak = 0;
  float x = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (i > start && breaks[i] == LineBreak::Mandatory) {
      lines.push_back(Line(text, advances, start, i));
      start = lastBreak = i;
      x = 0;
      continue;
    }
    if (i > start && breaks[i] == LineBreak::Allowed) lastBreak = i;
    if (i > start && !Hangs(text[i]) && x + advances[i] > maxWidth) {
      const std::size_t cut = lastBreak > start ? lastBreak : ForcedCut(text, start, i);
      lines.push_back(Line(text, advances, start, cut));
      start = lastBreak = i = cut;
      x = 0;
      continue;
    }
    x += advances[i];
    ++i;
  }
  lines.push_back(Line(text, advances, start, text.size()));
  return lines;
}

namespace {

// Lines that end where no break is allowed: a word cut because it did not fit.
std::size_t Cuts(const std::vector<WrappedLine>& lines, std::span<const LineBreak> breaks) {
  std::size_t cuts = 0;
  for (const WrappedLine& line : lines)
    if (line.end < breaks.size() && breaks[line.end] == LineBreak::None) ++cuts;
  return cuts;
}

}  // namespace

std::vector<WrappedLine> WrapBalanced(std::u16string_view text, std::span<const float> advances,
                                      std::span<const LineBreak> breaks, float maxWidth) {
  std::vector<WrappedLine> best = WrapLines(text, advances, breaks, maxWidth);
  if (best.size() < 2 || !(maxWidth > 0)) return best;
  const std::size_t count = best.size();
  const std::size_t cuts = Cuts(best, breaks);
  // The line count only grows as the width shrinks: bisect for the narrowest width that
  // keeps it, to a hundredth of the width.
  float fits = maxWidth;
  float tooNarrow = 0;
  for (int step = 0; step < 10; ++step) {
    const float width = (fits + tooNarrow) / 2;
    std::vector<WrappedLine> lines = WrapLines(text, advances, breaks, width);
    if (lines.size() <= count && Cuts(lines, breaks) <= cuts) {
      fits = width;
      best = std::move(lines);
    } else {
      tooNarrow = width;
    }
  }
  return best;
}

}  // namespace nk
