// Where a text may be broken into lines, by ICU's line break iterator with the strict
// Japanese rules: between any two Japanese characters except before closing punctuation,
// the long-vowel mark and small kana, and after opening brackets; Latin words at spaces
// (the spaces stay at the end of the line) and after hyphens; always after a line break.
// By phrases, Japanese breaks only between phrases (bunsetsu: "データを|ダウンロードします。"),
// as a reader expects of a message. Positions are UTF-16 code units. Making an iterator is costly, so one breaker serves many
// texts; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace nk {

enum class LineBreak : std::uint8_t {
  // No line may end before this unit.
  None,
  // A line may end before this unit.
  Allowed,
  // A line ends before this unit (the unit before is a line break).
  Mandatory,
};

enum class LineBreakUnit : std::uint8_t { Characters, Phrases };

class LineBreaker {
 public:
  explicit LineBreaker(LineBreakUnit unit = LineBreakUnit::Characters);
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // One entry per code unit: what may happen before it. Entry 0 is always None. Without
  // ICU's rules (a broken installation) lines break at spaces and line breaks only.
  std::vector<LineBreak> Breaks(std::u16string_view text);

 private:
  struct Iterator;
  std::unique_ptr<Iterator> iterator_;
};

}  // namespace nk
