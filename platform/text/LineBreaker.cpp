#include "platform/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace nk {

struct LineBreaker::Iterator {
  std::unique_ptr<icu::BreakIterator> icu;
  // What the iterator points at between calls, so it never refers to a caller's text.
  const icu::UnicodeString nothing;
};

LineBreaker::LineBreaker() : iterator_(std::make_unique<Iterator>()) {
  UErrorCode status = U_ZERO_ERROR;
  iterator_->icu.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
  if (U_FAILURE(status)) iterator_->icu.reset();
}

LineBreaker::~LineBreaker() = default;

std::vector<LineBreak> LineBreaker::Breaks(std::u16string_view text) {
  std::vector<LineBreak> breaks(text.size(), LineBreak::None);
  if (text.empty()) return breaks;
  icu::BreakIterator* icu = iterator_->icu.get();
  if (!icu) {
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i - 1] == u'\n') breaks[i] = LineBreak::Mandatory;
      else if (text[i - 1] == u' ' && text[i] != u' ') breaks[i] = LineBreak::Allowed;
    }
    return breaks;
  }
  const icu::UnicodeString units(false, text.data(), static_cast<int32_t>(text.size()));
  icu->setText(units);
  for (int32_t at = icu->next(); at != icu::BreakIterator::DONE; at = icu->next()) {
    if (at <= 0 || static_cast<std::size_t>(at) >= text.size()) continue;
    const bool hard = icu->getRuleStatus() >= UBRK_LINE_HARD && icu->getRuleStatus() < UBRK_LINE_HARD_LIMIT;
    breaks[static_cast<std::size_t>(at)] = hard ? LineBreak::Mandatory : LineBreak::Allowed;
  }
  icu->setText(iterator_->nothing);
  return breaks;
}

}  // namespace nk
