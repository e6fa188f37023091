#include "foundation/master/MissionTextTable.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

void MissionTextTable::Add(CSVParser::Record& cells) {
  list.push_back({CsvTableReader::ToInt(cells[0]), std::move(cells[1]), std::move(cells[2])});
}

}  // namespace nk
