// One cell of the shop's item list: the item's name, its price (hidden once owned), the
// bonus it shows, the "new" mark while an unlocked item has not been looked at, and the
// icon (the lock for a locked item). A tap on an unlocked item tries it on, one change at a
// time; a tap on a locked one tells how it unlocks.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shop/SetShopItem.h"

namespace nk {

class IntimacyLevels;
class SelectShopItem;

class SetShopListData final : public Cloneable<SetShopListData> {
 public:
  static constexpr const char* kLockIcon = "itemicon_Lock";

  // Display parts, set in the template.
  Ref<Text> itemName;
  Ref<Text> priceText;
  Ref<Text> expBonusText;
  Ref<Text> intimacyBonusText;
  Ref<GameObject> itemBadge;
  Ref<Button> button;
  Ref<Image> productImage;
  // Found by name when the cell starts (or set by whoever builds the cell).
  Ref<SelectShopItem> selectShopItem;

  int itemId = 0;
  int price = 0;
  int clothesType = 0;
  int characterID = 0;
  int unlockIntimacy = 0;
  int unlockLevel = 0;
  int userBuy = 0;
  int categoryNumber = 0;
  int colorNumber = 0;
  int checkItem = 0;
  bool itemUnlock = false;

  void Init(const SetShopItem::ShopItems& shopItems);
  bool ItemUnLock();
  int GetIntimacyLevel(int intimacy);
  void CheckCategoryBadge(int type);
  void OnClickSelectItem();
  void PriceTextHide();
  // The icon's address: the item's own once unlocked, else the lock; the lock, logged, for
  // an item the shop table lacks.
  std::string IconAddress();

  // The unlock rule: a user level reached, or an intimacy level reached by the named
  // character (0: by any); no condition at all unlocks. A negative condition is never met;
  // a character outside 1 to 5 or missing from the list has no level.
  static bool UnlockRule(int unlockLevel, int unlockIntimacy, int characterID, int userLevel,
                         const std::vector<int>& intimacy, const IntimacyLevels& levels);
  // What a tap on a locked item says; empty when it says nothing (no condition to show).
  static std::string LockedMessage(int unlockLevel, int unlockIntimacy, const std::string& characterName);

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Start() override;
};

}  // namespace nk
