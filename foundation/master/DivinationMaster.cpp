/*
 * Row access for the fortune table. Add appends one row per record, and both getters go through
 * Row, the one place where a position is checked. The references they return point into table, so
 * they must not be kept across a later Add or Clear.
 */
#include "foundation/master/DivinationMaster.h"

#include <fmt/format.h>

#include "foundation/master/MasterDataError.h"
#include "platform/core/Log.h"

namespace nk {

const DivinationMaster::DivinationMasterData& DivinationMaster::Row(int index) const {
  // With 3 rows, 0 to 2 pass while -1 and 3 throw; an empty table rejects every index.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size())
    throw MasterDataError(fmt::format("DivinationMaster: no row {} of {}", index, table.size()));
  return table[static_cast<std::size_t>(index)];
}

const std::string& DivinationMaster::GetLukFood(int index) const {
  Log::Debug("テーブルカウント：{}", table.size());
  return Row(index).luk_food;
}

const std::string& DivinationMaster::GetLukItem(int index) const { return Row(index).luk_item; }

void DivinationMaster::Add(CSVParser::Cells cells) { table.push_back({std::string(cells[0]), std::string(cells[1])}); }

}  // namespace nk
