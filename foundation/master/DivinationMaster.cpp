#include "foundation/master/DivinationMaster.h"

#include <fmt/format.h>

#include "foundation/master/MasterDataError.h"
#include "platform/core/Log.h"

namespace nk {

const DivinationMaster::DivinationMasterData& DivinationMaster::Row(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size())
    throw MasterDataError(fmt::format("DivinationMaster: no row {} of {}", index, table.size()));
  return table[static_cast<std::size_t>(index)];
}

const std::string& DivinationMaster::GetLukFood(int index) const {
  Log::Debug("テーブルカウント：{}", table.size());
  return Row(index).luk_food;
}

const std::string& DivinationMaster::GetLukItem(int index) const { return Row(index).luk_item; }

void DivinationMaster::Add(CSVParser::Record& cells) { table.push_back({std::move(cells[0]), std::move(cells[1])}); }

}  // namespace nk
