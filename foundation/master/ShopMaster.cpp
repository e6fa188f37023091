#include "foundation/master/ShopMaster.h"

#include <fmt/format.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

bool ShopMaster::GetIsID(int id) const {
  for (const ShopMasterData& row : table)
    if (row.id == id) return true;
  return false;
}

const ShopMaster::ShopMasterData& ShopMaster::Row(int id) const {
  for (const ShopMasterData& row : table)
    if (row.id == id) return row;
  throw MasterDataError(fmt::format("ShopMaster: no item with the id {}", id));
}

std::string ShopMaster::GetIconName(int id) const {
  const ShopMasterData& row = Row(id);
  // Items of category 3 and clothes type 1 share one icon, whatever their other columns.
  if (row.category_number == 3 && row.clothes_type == 1) return "itemicon_00010301";
  const int character = row.clothes_type == 0 ? 0 : row.unlock_character_id;
  return fmt::format("itemicon_{:02d}{:02d}{:02d}{:02d}", character, row.clothes_type, row.category_number,
                     row.item_color);
}

void ShopMaster::Add(CSVParser::Cells c) {
  using R = CsvTableReader;
  table.push_back({R::ToInt(c[0]), R::ToInt(c[1]), std::string(c[2]), R::ToInt(c[3]), R::ToInt(c[4]), R::ToInt(c[5]),
                   R::ToInt(c[6]), R::ToInt(c[7]), R::ToInt(c[8]), R::ToInt(c[9]), R::ToInt(c[10]), R::ToInt(c[11])});
}

}  // namespace nk
