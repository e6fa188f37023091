#include "foundation/master/CSVParser.h"

#include <array>
#include <deque>

namespace nk {
namespace {

enum class Mode {
  Plain,       // outside quotes
  QuoteFirst,  // right after an opening quote: the next character is content, whatever it is
  Quoted,      // inside quotes
  QuoteHeld,   // a quote inside quotes, decided by the next character
};

// Bytes that end a run of ordinary content: in plain cells , " CR LF; in quoted ones " CR LF.
constexpr std::array<bool, 256> SpecialTable(bool quoted) {
  std::array<bool, 256> t{};
  t[static_cast<unsigned char>('"')] = true;
  t[static_cast<unsigned char>('\r')] = true;
  t[static_cast<unsigned char>('\n')] = true;
  if (!quoted) t[static_cast<unsigned char>(',')] = true;
  return t;
}
constexpr auto kPlainSpecial = SpecialTable(false);
constexpr auto kQuotedSpecial = SpecialTable(true);

// The length of the UTF-8 sequence that starts with lead (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A cell is a view of the input while it is one contiguous run of it (nearly always);
// it is copied into a scratch buffer only when a quote or a line break splits it. The
// buffers are reused from record to record, so a file is read without an allocation per
// cell.
class Reader {
 public:
  Reader(std::string_view data, const CSVParser::RecordHandler& onRecord) : data_(data), onRecord_(onRecord) {}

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

  // A run of content, then the comma or quote that ends it; a line break goes round.
  void Plain() {
    const std::size_t start = at_;
    const std::size_t end = RunEnd(kPlainSpecial);
    if (end < data_.size() && data_[end] == ',' && cellLength_ == 0 && !assembled_) {
      views_.emplace_back(data_.data() + start, end - start);  // the common cell: one run, then its comma
      at_ = end + 1;
      return;
    }
    if (end > start) Append(data_.data() + start, end - start);
    at_ = end;
    if (at_ == data_.size()) return;
    if (data_[at_] == ',') {
      EndCell();
      ++at_;
    } else if (data_[at_] == '"') {
      mode_ = Mode::QuoteFirst;
      ++at_;
    }
  }

  // The character right after an opening quote is content, whatever it is.
  void QuoteFirst() {
    Append(data_.data() + at_, 1);
    mode_ = Mode::Quoted;
    ++at_;
  }

  // A run of content up to the next quote, which is held.
  void Quoted() {
    const std::size_t start = at_;
    const std::size_t end = RunEnd(kQuotedSpecial);
    if (end > start) {
      Append(data_.data() + start, end - start);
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

  // Where the run of ordinary bytes from the current position ends.
  std::size_t RunEnd(const std::array<bool, 256>& special) const {
    std::size_t end = at_;
    while (end < data_.size() && !special[static_cast<unsigned char>(data_[end])]) ++end;
    return end;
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
    views_.push_back(assembled_ ? std::string_view(scratch_[views_.size()])
                                : std::string_view(cellStart_, cellLength_));
    cellLength_ = 0;
    assembled_ = false;
  }
  void EndRecord() {
    EndCell();
    onRecord_(CSVParser::Cells(views_.data(), views_.size()), recordLine_);
    views_.clear();
    recordLine_ = line_;
  }

  std::string_view data_;
  std::size_t at_ = 0;
  const CSVParser::RecordHandler& onRecord_;
  std::vector<std::string_view> views_;  // the cells of the record so far
  std::deque<std::string> scratch_;      // per cell position; a deque keeps views of them valid
  const char* cellStart_ = nullptr;
  std::size_t cellLength_ = 0;
  bool assembled_ = false;
  Mode mode_ = Mode::Plain;
  int line_ = 1;
  int recordLine_ = 1;
};

}  // namespace

void CSVParser::ForEachRecord(std::string_view data, const RecordHandler& onRecord) { Reader(data, onRecord).Run(); }

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data, std::vector<int>& recordLines) {
  std::vector<Record> records;
  recordLines.clear();
  ForEachRecord(data, [&](Cells cells, int line) {
    records.emplace_back(cells.begin(), cells.end());
    recordLines.push_back(line);
  });
  return records;
}

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data) {
  std::vector<int> lines;
  return Parse(data, lines);
}

}  // namespace nk
