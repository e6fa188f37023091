// The CSV tables' Parse: split the text, skip the header record, and read each further
// record into a row of the table object through the row's field list, which gives the
// columns' order and count. A record that is one empty cell (a blank line, a doubled final
// line break) is no row and is skipped. A failure names the line of the file on which the
// row starts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "foundation/master/CSVParser.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableRows.h"

namespace nk {

class CsvTableReader {
 public:
  static constexpr std::size_t kRowsSampled = 32;

  // A new T with one row per record after the header. recordCount, when given, receives
  // the number of records read, the header included. Throws MasterDataError.
  template <class T>
  static std::unique_ptr<T> Read(std::string_view text, std::size_t* recordCount = nullptr) {
    auto table = std::make_unique<T>();
    auto& rows = RowsOf(*table);
    const std::size_t columns = FieldCount<RowOf<T>>();
    std::size_t count = 0;
    CSVParser::ForEachRecord(text, [&](CSVParser::Cells record, int line, std::size_t readTo) {
      if (record.size() == 1 && record[0].empty()) return;
      if (count++ == 0) return;  // the header
      // The rows the text holds, by the length of its first ones: the list grows once.
      if (count == kRowsSampled) {
        const std::size_t estimate = count * text.size() / readTo;
        rows.reserve(estimate + estimate / 16);
      }
      if (record.size() < columns)
        throw MasterDataError(fmt::format("line {}: {} cells, the table reads {}", line, record.size(), columns));
      try {
        AddRow(rows, record);
      } catch (const MasterDataError& e) {
        throw MasterDataError(fmt::format("line {}: {}", line, e.what()));
      }
    });
    if (recordCount) *recordCount = count;
    return table;
  }
};

}  // namespace nk
