/*
 * Holds the slower conversions behind the row reader's Field overloads and the errors for cells
 * that are missing or do not convert.
 */
#include "platform/fields/CsvRowReader.h"

#include <fmt/format.h>

#include "platform/fields/FieldError.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/IntParse.h"

namespace nk {

void CsvRowReader::MissingCell(std::string_view name) const {
  // Next has not moved on yet, so + 1 gives the column counted from 1; the other messages use
  // next_ after it has advanced.
  throw FieldError(fmt::format("no cell for {} (column {})", name, next_ + 1));
}

int CsvRowReader::ToInt(std::string_view cell) {
  int value = 0;
  // Takes up to nine digits, which cannot overflow an int; "-5" or a ten-digit number goes on to
  // ParseInt32.
  if (PlainDigits(cell, value)) return value;
  if (std::optional<int> parsed = ParseInt32(cell)) return *parsed;
  throw FieldError(fmt::format("not an integer: \"{}\"", cell));
}

int CsvRowReader::SignedInt(std::string_view cell, std::string_view name) const {
  if (std::optional<int> parsed = ParseInt32(cell)) return *parsed;
  throw FieldError(fmt::format("not an integer: \"{}\" ({}, column {})", cell, name, next_));
}

std::vector<std::string> CsvRowReader::SplitNames(std::string_view cell) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t colon = cell.find(':', start);
    if (colon == std::string_view::npos) {
      // The text after the last colon is a name even when empty, so "a:" gives "a" and "".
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
  // Assigned only after a successful parse, so a bad cell leaves the field unchanged.
  field = *date;
}

}  // namespace nk
