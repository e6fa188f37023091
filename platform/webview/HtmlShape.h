// The shape of the element tree the HTML parser builds from a text (the same parser, with
// the same rules, that the HTML engine uses): how deep its elements nest and how many there
// are. Read before the engine builds its own tree, so that a page whose tree would take the
// engine's recursive walks or its time past any bound is refused first.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string_view>

namespace nk {

struct HtmlShape {
  // Elements from the root to the deepest one, the root (html) counted.
  int depth = 0;
  int elements = 0;

  // Parses the text with no error records kept (their copies of the open elements make a
  // deep text cost memory by the square of its depth). None when the deadline passes or
  // cancel is set before the parser is done (the parser's deep-tree scans slow it by its
  // depth); what it built is freed either way.
  static std::optional<HtmlShape> Measure(std::string_view html, std::chrono::steady_clock::time_point deadline,
                                          const std::atomic<bool>* cancel = nullptr);
};

}  // namespace nk
