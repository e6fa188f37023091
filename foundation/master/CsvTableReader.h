// The shared steps of the CSV tables' Parse: split the text, skip the header record, check
// that each row has the cells its table reads, and convert integer cells. A failure names
// the line of the file on which the row starts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "foundation/master/CSVParser.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

class CsvTableReader {
 public:
  using Record = CSVParser::Cells;

  // A new T with one add(table, cells) per record after the header; cells holds at
  // least `columns` cells. recordCount, when given, receives the number of records, the
  // header included. Throws MasterDataError.
  template <class T, class AddRow>
  static std::unique_ptr<T> Read(std::string_view text, std::size_t columns, AddRow add,
                                 std::size_t* recordCount = nullptr) {
    auto table = std::make_unique<T>();
    // One row per line at most: reserving spares the copies of a growing row list.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if constexpr (requires { table->table.reserve(lines); }) table->table.reserve(lines);
    if constexpr (requires { table->list.reserve(lines); }) table->list.reserve(lines);
    std::size_t count = 0;
    CSVParser::ForEachRecord(text, [&](Record record, int line) {
      if (count++ == 0) return;  // the header
      if (record.size() < columns)
        throw MasterDataError(fmt::format("line {}: {} cells, the table reads {}", line, record.size(), columns));
      try {
        add(*table, record);
      } catch (const std::exception& e) {
        throw MasterDataError(fmt::format("line {}: {}", line, e.what()));
      }
    });
    if (recordCount) *recordCount = count;
    return table;
  }

  // A decimal 32-bit integer with an optional sign; white space around it is allowed.
  static std::int32_t ToInt(std::string_view cell);
};

}  // namespace nk
