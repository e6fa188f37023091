// Reads one CSV record into a row through its field list: the list's n-th field takes the
// n-th cell, so the list gives the columns' order and count. Cells are read as the master
// tables write them: integers in decimal with an optional sign and white space around,
// texts unchanged, a flag true only for the text "1", a list of names joined by ":" (empty
// names kept), a date in the pattern the list gives. A cell that does not convert, or a
// record with fewer cells than the list, throws FieldError.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/Fields.h"
#include "platform/text/DateTime.h"

namespace nk {

class CsvRowReader {
 public:
  using Cells = std::span<const std::string_view>;

  explicit CsvRowReader(Cells cells) : cells_(cells) {}

  void Field(std::string_view name, int& field) {
    const std::string_view cell = Next(name);
    if (!PlainDigits(cell, field)) field = SignedInt(cell, name);
  }
  void Field(std::string_view name, std::string& field) { field.assign(Next(name)); }
  void Field(std::string_view name, bool& field) { field = Next(name) == "1"; }
  void Field(std::string_view name, std::vector<std::string>& field);
  void Field(std::string_view name, DateTime& field, std::string_view pattern);

  // A decimal 32-bit integer with an optional sign; white space around it is allowed.
  static int ToInt(std::string_view cell);
  // The names between the colons, empty ones kept: "" is one empty name, "a::b" three.
  static std::vector<std::string> SplitNames(std::string_view cell);

 private:
  std::string_view Next(std::string_view name) {
    if (next_ >= cells_.size()) MissingCell(name);
    return cells_[next_++];
  }
  [[noreturn]] void MissingCell(std::string_view name) const;
  // Most cells are a few plain digits: those are read here, at once.
  static bool PlainDigits(std::string_view cell, int& value) {
    if (cell.empty() || cell.size() > 9) return false;
    int result = 0;
    for (char c : cell) {
      if (c < '0' || c > '9') return false;
      result = result * 10 + (c - '0');
    }
    value = result;
    return true;
  }
  // Any other integer cell; FieldError naming the column.
  int SignedInt(std::string_view cell, std::string_view name) const;

  Cells cells_;
  std::size_t next_ = 0;
};

// The row that cells hold, read into row.
template <FieldRecord Row>
void ReadCsvRow(CsvRowReader::Cells cells, Row& row) {
  CsvRowReader reader(cells);
  Row::Fields(row, reader);
}

template <FieldRecord Row>
Row ReadCsvRow(CsvRowReader::Cells cells) {
  Row row;
  ReadCsvRow(cells, row);
  return row;
}

}  // namespace nk
