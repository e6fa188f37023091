// The shared steps of the CSV tables' Parse: split the text, skip the header record, check
// that each row has the cells its table reads, and convert integer cells. A failure names
// the line of the file on which the row starts.
#pragma once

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
  using Record = CSVParser::Record;

  // A new T with one add(table, record) per record after the header; record holds at
  // least `columns` cells. recordCount, when given, receives the number of records, the
  // header included. Throws MasterDataError.
  template <class T, class AddRow>
  static std::unique_ptr<T> Read(std::string_view text, std::size_t columns, AddRow add,
                                 std::size_t* recordCount = nullptr) {
    std::vector<int> lines;
    std::vector<Record> records = CSVParser::Parse(text, lines);
    if (recordCount) *recordCount = records.size();
    auto table = std::make_unique<T>();
    for (std::size_t i = 1; i < records.size(); ++i) {
      Record& record = records[i];
      if (record.size() < columns)
        throw MasterDataError(fmt::format("line {}: {} cells, the table reads {}", lines[i], record.size(), columns));
      try {
        add(*table, record);
      } catch (const std::exception& e) {
        throw MasterDataError(fmt::format("line {}: {}", lines[i], e.what()));
      }
    }
    return table;
  }

  // A decimal 32-bit integer with an optional sign; white space around it is allowed.
  static std::int32_t ToInt(std::string_view cell);
};

}  // namespace nk
