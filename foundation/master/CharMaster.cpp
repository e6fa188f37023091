/*
 * Answers queries over the character rows by scanning them in the order they were added, and
 * appends one row from the cells of a CSV record. Both lists come from the same rows, so equal
 * positions in them describe the same character.
 */
#include "foundation/master/CharMaster.h"

#include <fmt/format.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

// The reference points into the row itself, so it holds only until the table is changed or
// destroyed.
const std::string& CharMaster::GetCharName(int id) const {
  for (const CharMasterData& row : table)
    if (row.id == id) return row.name;
  throw MasterDataError(fmt::format("CharMaster: no character with the id {}", id));
}

std::vector<std::string> CharMaster::GetCharNameList() const {
  std::vector<std::string> names;
  for (const CharMasterData& row : table) names.push_back(row.name);
  return names;
}

std::vector<int> CharMaster::GetCharIDList() const {
  std::vector<int> ids;
  for (const CharMasterData& row : table) ids.push_back(row.id);
  return ids;
}

void CharMaster::Add(CSVParser::Cells cells) {
  table.push_back({CsvTableReader::ToInt(cells[0]), std::string(cells[1]), std::string(cells[2]),
                   CsvTableReader::ToInt(cells[3]), std::string(cells[4])});
}

}  // namespace nk
