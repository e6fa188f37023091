#include "platform/fields/CsvRowReader.h"

#include <fmt/format.h>

#include "platform/fields/FieldError.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/IntParse.h"

namespace nk {

std::string_view CsvRowReader::Next(std::string_view name) {
  if (next_ >= cells_.size()) throw FieldError(fmt::format("no cell for {} (column {})", name, next_ + 1));
  return cells_[next_++];
}

int CsvRowReader::ToInt(std::string_view cell) {
  // Most cells are a few plain digits.
  if (!cell.empty() && cell.size() <= 9) {
    int value = 0;
    std::size_t i = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) value = value * 10 + (cell[i] - '0');
    if (i == cell.size()) return value;
  }
  if (std::optional<int> value = ParseInt32(cell)) return *value;
  throw FieldError(fmt::format("not an integer: \"{}\"", cell));
}

void CsvRowReader::Field(std::string_view name, int& field) {
  const std::string_view cell = Next(name);
  try {
    field = ToInt(cell);
  } catch (const FieldError& e) {
    throw FieldError(fmt::format("{} ({}, column {})", e.what(), name, next_));
  }
}

std::vector<std::string> CsvRowReader::SplitNames(std::string_view cell) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t colon = cell.find(':', start);
    if (colon == std::string_view::npos) {
      names.emplace_back(cell.substr(start));
      return names;
    }
    names.emplace_back(cell.substr(start, colon - start));
    start = colon + 1;
  }
}

void CsvRowReader::Field(std::string_view name, std::vector<std::string>& field) { field = SplitNames(Next(name)); }

void CsvRowReader::Field(std::string_view name, DateTime& field, std::string_view pattern) {
  const std::string_view cell = Next(name);
  std::optional<DateTime> date = ParseDateTimeExact(cell, pattern);
  if (!date) throw FieldError(fmt::format("not a date of the form {}: \"{}\" ({}, column {})", pattern, cell, name, next_));
  field = *date;
}

}  // namespace nk
