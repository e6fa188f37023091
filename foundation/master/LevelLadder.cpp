/*
 * Finds ladder rows by level with a scan from the front, so the rows need no order and the first
 * of two rows with the same level counts.
 */
#include "foundation/master/LevelLadder.h"

#include <fmt/format.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

int LevelLadder::NextOf(int level) const {
  for (const LevelLadderData& row : table)
    if (row.level == level) return row.next;
  throw MasterDataError(fmt::format("{}: no row for the level {}", name_, level));
}

bool LevelLadder::ContainsKey(int level) const {
  for (const LevelLadderData& row : table)
    if (row.level == level) return true;
  return false;
}

// Cell 0 is the level and cell 1 its running total: "5" and "1200" mean that level 5 ends at 1200.
void LevelLadder::Add(CSVParser::Cells cells) {
  table.push_back({CsvTableReader::ToInt(cells[0]), CsvTableReader::ToInt(cells[1])});
}

}  // namespace nk
