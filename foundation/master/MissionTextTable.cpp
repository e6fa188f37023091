/*
 * Appends one mission text per CSV record: cell 0 converted to the integer id, cells 1 and 2 as
 * title and body.
 */
#include "foundation/master/MissionTextTable.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

void MissionTextTable::Add(CSVParser::Cells cells) {
  list.push_back({CsvTableReader::ToInt(cells[0]), std::string(cells[1]), std::string(cells[2])});
}

}  // namespace nk
