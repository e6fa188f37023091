// Splits the text of a master table into records of cells. The rules are the tables' file
// format, quirks included: every line-break form reads as CR LF, a quoted cell keeps its
// line breaks as CR LF, the character right after an opening quote is always content (so
// "" opens a cell that runs on to the next quote), and nothing is trimmed.
//
// One pass over the text: the bytes that matter (comma, quote, CR, LF) are found sixteen at
// a time, and a cell is a view of the text while it is one contiguous run of it (nearly
// always); it is copied into a scratch buffer only when a quote or a line break splits it.
// The buffers are reused from record to record, so a file is read without an allocation per
// cell, and the record handler is called directly, not through a function object.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nk {

namespace csv_detail {

enum class Mode {
  Plain,       // outside quotes
  QuoteFirst,  // right after an opening quote: the next character is content, whatever it is
  Quoted,      // inside quotes
  QuoteHeld,   // a quote inside quotes, decided by the next character
};

// The position of the first byte from `from` on that ends a run of ordinary content: in
// plain cells , " CR LF; in quoted ones " CR LF. The end of the text when there is none.
std::size_t FindSpecial(std::string_view data, std::size_t from, bool quoted);

// The plain-cell specials among the 64 bytes at p, as bit i for byte i, and the commas
// among them.
inline void PlainSpecials64(const char* p, std::uint64_t& specials, std::uint64_t& commas) {
  specials = commas = 0;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), comma = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'),
                lf = _mm_set1_epi8('\n');
  for (int k = 0; k < 4; ++k) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const __m128i isComma = _mm_cmpeq_epi8(block, comma);
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), isComma),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
    specials |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * k);
    commas |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(isComma))) << (16 * k);
  }
#else
  for (int i = 0; i < 64; ++i) {
    const char c = p[i];
    if (c == '"' || c == ',' || c == '\r' || c == '\n') specials |= std::uint64_t{1} << i;
    if (c == ',') commas |= std::uint64_t{1} << i;
  }
#endif
}

// The length of the UTF-8 sequence that starts with lead (1 for a stray byte).
constexpr std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

template <class Handler>
class Reader {
 public:
  Reader(std::string_view data, Handler& onRecord) : data_(data), onRecord_(onRecord) {}

  void Run() {
    while (at_ < data_.size()) {
      const char c = data_[at_];
      if (c == '\r' || c == '\n') {
        LineBreak(c);
        continue;
      }
      switch (mode_) {
        case Mode::Plain:
          Plain();
          break;
        case Mode::QuoteFirst:
          QuoteFirst();
          break;
        case Mode::Quoted:
          Quoted();
          break;
        case Mode::QuoteHeld:
          QuoteHeld(c);
          break;
      }
    }
    if (!views_.empty() || cellLength_ > 0 || assembled_) EndRecord();
  }

 private:
  // Every line-break form is one CR LF, fed to the mode in turn.
  void LineBreak(char c) {
    at_ += (c == '\r' && at_ + 1 < data_.size() && data_[at_ + 1] == '\n') ? 2 : 1;
    ++line_;
    FeedCr();
    FeedLf();
  }

  // Runs of content and the commas between them, up to a quote or a line break (left to
  // the caller) or the end. The first run may go on with a cell begun before; each after a
  // comma starts a cell, a view of the text.
  void Plain() {
    std::size_t end = NextPlainSpecial(at_);
    if (end > at_) Append(data_.data() + at_, end - at_);
    at_ = end;
    if (!IsComma(at_)) return QuoteOrBreak();
    EndCell();
    std::size_t at = at_ + 1;
    const char* const text = data_.data();
    for (;;) {
      // The specials of the window from at on, taken bit by bit while they are commas.
      if (at >= windowStart_ && at - windowStart_ < 64) {
        std::uint64_t rest = window_ & (~std::uint64_t{0} << (at - windowStart_));
        for (; rest != 0; rest &= rest - 1) {
          const std::size_t offset = static_cast<std::size_t>(std::countr_zero(rest));
          if (!((commas_ >> offset) & 1)) break;
          end = windowStart_ + offset;
          views_.emplace_back(text + at, end - at);
          at = end + 1;
        }
        if (rest != 0) {
          end = windowStart_ + static_cast<std::size_t>(std::countr_zero(rest));
          break;
        }
      }
      end = NextPlainSpecial(at);
      if (!IsComma(end)) break;
      views_.emplace_back(text + at, end - at);
      at = end + 1;
    }
    cellStart_ = data_.data() + at;
    cellLength_ = end - at;
    at_ = end;
    QuoteOrBreak();
  }
  // After a run: a quote opens quotes; a line break (or the end) is the caller's.
  void QuoteOrBreak() {
    if (at_ < data_.size() && data_[at_] == '"') {
      mode_ = Mode::QuoteFirst;
      ++at_;
    }
  }
  // Whether the special at position at (as NextPlainSpecial found it) is a comma: read from
  // the window's comma bits while it covers the position.
  bool IsComma(std::size_t at) const {
    if (at >= windowStart_ && at - windowStart_ < 64) return (commas_ >> (at - windowStart_)) & 1;
    return at < data_.size() && data_[at] == ',';
  }

  // FindSpecial for plain cells, from a window of 64 bytes whose specials are known (one bit
  // each), so that the many short cells of a line cost a shift and a count each.
  std::size_t NextPlainSpecial(std::size_t from) {
    if (from >= windowStart_ && from - windowStart_ < 64) {
      const std::uint64_t rest = window_ >> (from - windowStart_);
      if (rest != 0) return from + static_cast<std::size_t>(std::countr_zero(rest));
      from = windowStart_ + 64;
    }
    for (; from + 64 <= data_.size(); from += 64) {
      windowStart_ = from;
      PlainSpecials64(data_.data() + from, window_, commas_);
      if (window_ != 0) return from + static_cast<std::size_t>(std::countr_zero(window_));
    }
    return FindSpecial(data_, from, false);
  }

  // The character right after an opening quote is content, whatever it is.
  void QuoteFirst() {
    Append(data_.data() + at_, 1);
    mode_ = Mode::Quoted;
    ++at_;
  }

  // A run of content up to the next quote, which is held.
  void Quoted() {
    const std::size_t end = FindSpecial(data_, at_, true);
    if (end > at_) {
      Append(data_.data() + at_, end - at_);
      at_ = end;
      return;
    }
    mode_ = Mode::QuoteHeld;  // the character is the quote
    ++at_;
  }

  // A held quote: doubled it is one quote, before a comma it ends the cell, before anything
  // else it closes the quotes and that character is dropped whole, not one byte of it.
  void QuoteHeld(char c) {
    if (c == '"') {
      AppendChar('"');
      mode_ = Mode::Quoted;
      ++at_;
      return;
    }
    if (c == ',') {
      EndCell();
      mode_ = Mode::Plain;
      ++at_;
      return;
    }
    at_ += SequenceLength(static_cast<unsigned char>(c));
    mode_ = Mode::Plain;
  }

  void FeedCr() {
    switch (mode_) {
      case Mode::Plain:
        return;  // the CR before LF belongs to no cell
      case Mode::QuoteFirst:
        AppendChar('\r');
        mode_ = Mode::Quoted;
        return;
      case Mode::Quoted:
        AppendChar('\r');
        return;
      case Mode::QuoteHeld:
        mode_ = Mode::Plain;  // dropped; the cell goes on unquoted
        return;
    }
  }
  // A CR has always come first, so only the plain and quoted modes are left.
  void FeedLf() {
    if (mode_ == Mode::Plain) {
      EndRecord();
      return;
    }
    AppendChar('\n');
  }

  std::string& Scratch() {
    const std::size_t at = views_.size();
    while (scratch_.size() <= at) scratch_.emplace_back();
    return scratch_[at];
  }
  void Append(const char* p, std::size_t size) {
    if (!assembled_) {
      if (cellLength_ == 0) {
        cellStart_ = p;
        cellLength_ = size;
        return;
      }
      if (cellStart_ + cellLength_ == p) {
        cellLength_ += size;
        return;
      }
      Assemble();
    }
    scratch_[views_.size()].append(p, size);
  }
  void AppendChar(char c) {
    if (!assembled_) Assemble();
    scratch_[views_.size()] += c;
  }
  // From here the cell is built in its scratch buffer.
  void Assemble() {
    std::string& buffer = Scratch();
    buffer.clear();
    if (cellLength_ > 0) buffer.append(cellStart_, cellLength_);
    assembled_ = true;
  }
  void EndCell() {
    // Each view made in place: one built aside and copied in would be stored in halves and
    // loaded whole, which the processor cannot forward.
    if (assembled_) {
      views_.emplace_back(scratch_[views_.size()]);
    } else {
      views_.emplace_back(cellStart_, cellLength_);
    }
    cellLength_ = 0;
    assembled_ = false;
  }
  void EndRecord() {
    EndCell();
    const std::span<const std::string_view> cells(views_.data(), views_.size());
    if constexpr (std::is_invocable_v<Handler&, std::span<const std::string_view>, int, std::size_t>) {
      onRecord_(cells, recordLine_, at_);
    } else {
      onRecord_(cells, recordLine_);
    }
    views_.clear();
    recordLine_ = line_;
  }

  std::string_view data_;
  std::size_t at_ = 0;
  Handler& onRecord_;
  std::vector<std::string_view> views_;  // the cells of the record so far
  std::deque<std::string> scratch_;      // per cell position; a deque keeps views of them valid
  const char* cellStart_ = nullptr;
  std::size_t cellLength_ = 0;
  bool assembled_ = false;
  Mode mode_ = Mode::Plain;
  int line_ = 1;
  int recordLine_ = 1;
  std::size_t windowStart_ = static_cast<std::size_t>(-1);
  std::uint64_t window_ = 0;  // the specials from windowStart_, bit i for byte i
  std::uint64_t commas_ = 0;  // the commas among them
};

}  // namespace csv_detail

class CSVParser {
 public:
  using Record = std::vector<std::string>;
  // The cells of one record, valid only during the call that receives them (they may
  // view the input text).
  using Cells = std::span<const std::string_view>;

  static std::vector<Record> Parse(std::string_view data);
  // The same, and the line on which each record starts, for messages.
  static std::vector<Record> Parse(std::string_view data, std::vector<int>& recordLines);
  // The records one by one, without keeping them: onRecord(Cells, int line) gets each
  // record's cells and the 1-based line of the file on which it starts, and when it takes
  // a third argument, the offset in data that the reading has come to. The tables read
  // their rows this way.
  template <class Handler>
  static void ForEachRecord(std::string_view data, Handler&& onRecord) {
    csv_detail::Reader<std::remove_reference_t<Handler>>(data, onRecord).Run();
  }
};

}  // namespace nk
