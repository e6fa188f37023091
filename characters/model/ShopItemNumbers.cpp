/*
 * Looks up an item's category and colour in the scene's shop table, with Known deciding first
 * whether the id may be asked for.
 */
#include "characters/model/ShopItemNumbers.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMasterComponent.h"
#include "platform/core/Log.h"

namespace nk {

ShopItemNumbers::ShopItemNumbers(Engine& engine) {
  if (DataTableManager* tables = DataTableManager::InScene(engine); tables && tables->shopMaster) shop_ = &tables->ShopMaster();
}

bool ShopItemNumbers::loaded() const { return shop_ && shop_->IsLoaded(); }

bool ShopItemNumbers::Known(int id) const {
  // Until the table is loaded no id can be judged, so each one passes and the getters below supply
  // the number.
  if (!loaded() || shop_->GetIsId(id)) return true;
  Log::Warning("Shop item {} is not in the shop table", id);
  return false;
}

std::optional<int> ShopItemNumbers::Category(int id) const {
  if (!Known(id)) return std::nullopt;
  return shop_ ? shop_->GetCategoryNumber(id) : 1;
}

std::optional<int> ShopItemNumbers::Colour(int id) const {
  if (!Known(id)) return std::nullopt;
  return shop_ ? shop_->GetItemColor(id) : 1;
}

}  // namespace nk
