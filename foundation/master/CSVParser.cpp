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
    const char* const text = data_.data();
    const std::size_t n = data_.size();
    std::size_t i = 0;
    while (i < n) {
      const char c = text[i];
      if (c == '\r' || c == '\n') {
        // Every line-break form is one CR LF.
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        ++line_;
        FeedCr();
        FeedLf();
        continue;
      }
      switch (mode_) {
        case Mode::Plain: {
          // A run of content, then its comma or quote here; a line break goes round.
          std::size_t end = i;
          while (end < n && !kPlainSpecial[static_cast<unsigned char>(text[end])]) ++end;
          if (end < n && text[end] == ',' && cellLength_ == 0 && !assembled_) {
            views_.emplace_back(text + i, end - i);  // the common cell: one run, then its comma
            i = end + 1;
            break;
          }
          if (end > i) Append(text + i, end - i);
          i = end;
          if (i == n) break;
          if (text[i] == ',') {
            EndCell();
            ++i;
          } else if (text[i] == '"') {
            mode_ = Mode::QuoteFirst;
            ++i;
          }
          break;
        }
        case Mode::QuoteFirst:
          Append(text + i, 1);
          mode_ = Mode::Quoted;
          ++i;
          break;
        case Mode::Quoted: {
          std::size_t end = i;
          while (end < n && !kQuotedSpecial[static_cast<unsigned char>(text[end])]) ++end;
          if (end > i) {
            Append(text + i, end - i);
            i = end;
            continue;
          }
          mode_ = Mode::QuoteHeld;  // c is the quote
          ++i;
          break;
        }
        case Mode::QuoteHeld:
          if (c == '"') {
            AppendChar('"');
            mode_ = Mode::Quoted;
            ++i;
          } else if (c == ',') {
            EndCell();
            mode_ = Mode::Plain;
            ++i;
          } else {
            // The character is dropped whole, not one byte of it.
            i += SequenceLength(static_cast<unsigned char>(c));
            mode_ = Mode::Plain;
          }
          break;
      }
    }
    if (!views_.empty() || cellLength_ > 0 || assembled_) EndRecord();
  }

 private:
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
