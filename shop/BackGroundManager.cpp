/*
 * Turns a background item's id into its picture in two steps: the shop table gives the item's
 * category, and the category picks a resource path to load. Every failure ends in a null sprite,
 * which the caller must expect.
 */
#include "shop/BackGroundManager.h"

#include "foundation/assets/ResourceLoader.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMasterComponent.h"
#include "platform/core/Log.h"

namespace nk {

SpritePtr BackGroundManager::GetSettingSprite(int bgNumber) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return nullptr;
  int category = 0;
  try {
    category = tables->ShopMaster().GetCategoryNumber(bgNumber);
  } catch (const MasterDataError& e) {
    Log::Warning("BackGroundManager: background {}: {}", bgNumber, e.what());
    return nullptr;
  }
  // Categories count from 1, so the range is checked before the index is formed: with two
  // pictures, category 2 reads entry 1, while 0 and 3 are refused.
  if (category < 1 || category > static_cast<int>(bgPicture.size()) ||
      bgPicture[static_cast<std::size_t>(category - 1)].empty()) {
    Log::Warning("BackGroundManager: background {} (category {}) has no picture", bgNumber, category);
    return nullptr;
  }
  return LoadResource<Sprite>(engine(), bgPicture[static_cast<std::size_t>(category - 1)]);
}

}  // namespace nk
