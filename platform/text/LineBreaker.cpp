#include "platform/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace nk {

namespace {

// A line break character: a break after it is mandatory.
bool EndsLine(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

}  // namespace

struct LineBreaker::Iterator {
  std::unique_ptr<icu::BreakIterator> icu;
  // Phrase breaks come from a dictionary, whose breaks all report the mandatory status.
  bool phrases = false;
  // What the iterator points at between calls, so it never refers to a caller's text.
  const icu::UnicodeString nothing;
};

LineBreaker::LineBreaker(LineBreakUnit unit) : iterator_(std::make_unique<Iterator>()) {
  UErrorCode status = U_ZERO_ERROR;
  const char* locale = unit == LineBreakUnit::Phrases ? "ja@lb=strict;lw=phrase" : "ja@lb=strict";
  iterator_->icu.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
  iterator_->phrases = unit == LineBreakUnit::Phrases;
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
    const bool hard = iterator_->phrases ? EndsLine(text[static_cast<std::size_t>(at) - 1])
                                         : icu->getRuleStatus() >= UBRK_LINE_HARD && icu->getRuleStatus() < UBRK_LINE_HARD_LIMIT;
    breaks[static_cast<std::size_t>(at)] = hard ? LineBreak::Mandatory : LineBreak::Allowed;
  }
  icu->setText(iterator_->nothing);
  return breaks;
}

}  // namespace nk
