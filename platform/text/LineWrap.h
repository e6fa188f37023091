// Greedy line wrapping of a text whose units' advances are known: each line takes as many
// units as fit in the width, ending where the line breaker allows; a word wider than the
// whole line is cut between characters (never inside a surrogate pair). Spaces at the end of
// a line hang past the width and do not count towards it, so alignment ignores them.
// Positions are UTF-16 code units.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/LineBreaker.h"

namespace nk {

struct WrappedLine {
  // The units [begin, end) of the text, its line break (if any) included; the lines of a
  // text cover it without gap or overlap.
  std::size_t begin = 0;
  std::size_t end = 0;
  // The advances of the line's units, less the hanging spaces and the line break.
  float width = 0;
  bool operator==(const WrappedLine&) const = default;
};

// advances and breaks have one entry per unit of text (else std::invalid_argument). An infinite maxWidth breaks only at
// line breaks. An empty text is one empty line.
std::vector<WrappedLine> WrapLines(std::u16string_view text, std::span<const float> advances,
                                   std::span<const LineBreak> breaks, float maxWidth);

// WrapLines at the narrowest width that gives no more lines and no more cuts inside a word
// than maxWidth does: the lines come out about equally wide, so a wrapped text never ends
// on a lone word. A text of one line is left as it is.
std::vector<WrappedLine> WrapBalanced(std::u16string_view text, std::span<const float> advances,
                                      std::span<const LineBreak> breaks, float maxWidth);

}  // namespace nk
