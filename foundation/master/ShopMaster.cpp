#include "foundation/master/ShopMaster.h"

#include <fmt/format.h>

namespace nk {

std::string ShopMaster::GetIconName(int id) const {
  const ShopMasterData& row = Row(id);
  // Items of category 3 and clothes type 1 share one icon, whatever their other columns.
  if (row.category_number == 3 && row.clothes_type == 1) return "itemicon_00010301";
  const int character = row.clothes_type == 0 ? 0 : row.unlock_character_id;
  return fmt::format("itemicon_{:02d}{:02d}{:02d}{:02d}", character, row.clothes_type, row.category_number,
                     row.item_color);
}

}  // namespace nk
