#include "foundation/master/CSVParser.h"

#include <array>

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

class Reader {
 public:
  Reader(std::string_view data, std::vector<int>* lines) : data_(data), lines_(lines) {}

  std::vector<CSVParser::Record> Run() {
    const std::size_t n = data_.size();
    std::size_t i = 0;
    while (i < n) {
      const char c = data_[i];
      if (c == '\r' || c == '\n') {
        // Every line-break form is one CR LF.
        i += (c == '\r' && i + 1 < n && data_[i + 1] == '\n') ? 2 : 1;
        ++line_;
        FeedCr();
        FeedLf();
        continue;
      }
      switch (mode_) {
        case Mode::Plain: {
          std::size_t end = i;
          while (end < n && !kPlainSpecial[static_cast<unsigned char>(data_[end])]) ++end;
          if (end > i) {
            cell_.append(data_.data() + i, end - i);
            i = end;
            continue;
          }
          if (c == ',') EndCell();
          if (c == '"') mode_ = Mode::QuoteFirst;
          ++i;
          break;
        }
        case Mode::QuoteFirst:
          cell_ += c;
          mode_ = Mode::Quoted;
          ++i;
          break;
        case Mode::Quoted: {
          std::size_t end = i;
          while (end < n && !kQuotedSpecial[static_cast<unsigned char>(data_[end])]) ++end;
          if (end > i) {
            cell_.append(data_.data() + i, end - i);
            i = end;
            continue;
          }
          mode_ = Mode::QuoteHeld;  // c is the quote
          ++i;
          break;
        }
        case Mode::QuoteHeld:
          if (c == '"') {
            cell_ += '"';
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
    if (!record_.empty() || !cell_.empty()) EndRecord();
    return std::move(records_);
  }

 private:
  void FeedCr() {
    switch (mode_) {
      case Mode::Plain:
        return;  // the CR before LF belongs to no cell
      case Mode::QuoteFirst:
        cell_ += '\r';
        mode_ = Mode::Quoted;
        return;
      case Mode::Quoted:
        cell_ += '\r';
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
    cell_ += '\n';
  }
  void EndCell() {
    record_.push_back(std::move(cell_));
    cell_.clear();
  }
  void EndRecord() {
    EndCell();
    const std::size_t width = record_.size();
    records_.push_back(std::move(record_));
    record_.clear();
    record_.reserve(width);
    if (lines_) lines_->push_back(recordLine_);
    recordLine_ = line_;
  }

  std::string_view data_;
  std::vector<int>* lines_;
  std::vector<CSVParser::Record> records_;
  CSVParser::Record record_;
  std::string cell_;
  Mode mode_ = Mode::Plain;
  int line_ = 1;
  int recordLine_ = 1;
};

}  // namespace

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data) { return Reader(data, nullptr).Run(); }

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data, std::vector<int>& recordLines) {
  recordLines.clear();
  return Reader(data, &recordLines).Run();
}

}  // namespace nk
