/*
 * Stores voice rows and finds them by id with a linear scan, so the first of two equal ids
 * answers.
 */
#include "foundation/master/VoiceMaster.h"

#include <fmt/format.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

bool VoiceMaster::GetIsID(int id) const {
  for (const VoiceMasterData& row : table)
    if (row.id == id) return true;
  return false;
}

const std::string& VoiceMaster::GetFileName(int id) const {
  for (const VoiceMasterData& row : table)
    if (row.id == id) return row.filename;
  throw MasterDataError(fmt::format("VoiceMaster: no voice with the id {}", id));
}

void VoiceMaster::Add(CSVParser::Cells cells) {
  // The file name is copied into a string of its own, so the row does not depend on the parsed
  // text.
  table.push_back({CsvTableReader::ToInt(cells[0]), std::string(cells[1])});
}

}  // namespace nk
