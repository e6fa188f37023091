/*
 * Fills one shop cell from a server record and decides whether its item is unlocked, new and
 * tappable. Init copies the record, looks up the name and category, then runs ItemUnLock, whose
 * result in itemUnlock steers both IconAddress and OnClickSelectItem, so Init has to come before
 * either. A cell whose item is new also raises its category's badge flag in the user repository,
 * which the shop menu reads. Taps go on to SelectShopItem or, for a locked item, to a dialog
 * naming the condition.
 */
#include "shop/SetShopListData.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/Utf16.h"
#include "shop/IntimacyLevels.h"
#include "shop/NotReleaseDialog.h"
#include "shop/SelectShopItem.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

constexpr int kCharacters = 5;
constexpr int kExperienceBonus = 1;
constexpr int kIntimacyBonus = 2;

const CharaIntimacyTable* IntimacyTableOf(Engine& engine) {
  DataTableManager* tables = DataTableManager::InScene(engine);
  return tables ? tables->IntimacyTable().Get() : nullptr;
}

// A character's level, none outside 1 to 5 or beyond the list.
std::optional<int> LevelOfCharacter(int characterId, const std::vector<int>& intimacy, const IntimacyLevels& levels) {
  // Ids start at 1 and the list at 0, so character 3 reads intimacy[2]. The list's length is
  // checked too, as it may hold fewer than five entries.
  if (characterId < 1 || characterId > kCharacters || static_cast<std::size_t>(characterId) > intimacy.size())
    return std::nullopt;
  return levels.ShopLevel(intimacy[static_cast<std::size_t>(characterId - 1)]);
}

}  // namespace

// A selectShopItem set by the builder of the cell is kept. Otherwise the one on "SystemScript" is
// preferred over any other in the scene, inactive objects included in both searches.
void SetShopListData::Start() {
  if (selectShopItem) return;
  if (GameObject* system = gameObject().scene().Find("SystemScript", Inactive::Include))
    selectShopItem = system->GetComponent<SelectShopItem>();
  if (!selectShopItem) selectShopItem = gameObject().scene().FindObjectOfType<SelectShopItem>(Inactive::Include);
}

// The two conditions are alternatives: either one is enough. With unlockLevel 10, unlockIntimacy 3
// and character 2, a user at level 4 still unlocks the item once intimacy[1] gives level 3.
bool SetShopListData::UnlockRule(int unlockLevel, int unlockIntimacy, int characterID, int userLevel,
                                 const std::vector<int>& intimacy, const IntimacyLevels& levels) {
  if (unlockLevel >= 1 && userLevel >= unlockLevel) return true;
  if (unlockIntimacy >= 1) {
    if (characterID != 0) {
      const std::optional<int> level = LevelOfCharacter(characterID, intimacy, levels);
      if (level && *level >= unlockIntimacy) return true;
    } else {
      for (std::size_t i = 0; i < intimacy.size() && i < kCharacters; ++i)
        if (levels.ShopLevel(intimacy[i]) >= unlockIntimacy) return true;
    }
  }
  // Reached when no condition was met, so only an item with both values at zero passes. With
  // unlockLevel 0 and unlockIntimacy 3 unmet, the zero level does not unlock it.
  return unlockLevel == 0 && unlockIntimacy == 0;
}

// The user level wins when both conditions are set, so an item with level 10 and intimacy 3
// mentions only the level. An empty characterName selects the wording for any character.
std::string SetShopListData::LockedMessage(int unlockLevel, int unlockIntimacy, const std::string& characterName) {
  if (unlockLevel >= 1) return fmt::format("ユーザーLv{}以上で解放", unlockLevel);
  if (unlockIntimacy < 1) return {};
  if (!characterName.empty()) return fmt::format("{}との親密度Lvが\n{}以上で解放", characterName, unlockIntimacy);
  return fmt::format("任意のソークメイトの\n親密度Lvが\n{}以上で解放", unlockIntimacy);
}

// Only ever sets itemUnlock to true; a failed check leaves the field as it was.
bool SetShopListData::ItemUnLock() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const IntimacyLevels levels(IntimacyTableOf(engine()));
  if (!UnlockRule(unlockLevel, unlockIntimacy, characterID, status.lv, status.intimacy, levels)) return false;
  itemUnlock = true;
  return true;
}

int SetShopListData::GetIntimacyLevel(int intimacy) { return IntimacyLevels(IntimacyTableOf(engine())).ShopLevel(intimacy); }

void SetShopListData::Init(const SetShopItem::ShopItems& record) {
  itemId = record._id;
  price = record._price;
  clothesType = record._clothes_type;
  characterID = record._unlock_character_id;
  unlockIntimacy = record._unlock_character_intimacy;
  unlockLevel = record._unlock_level;
  userBuy = record._user_buy;
  ShopMasterComponent* shop = DataTableManager::InScene(engine()) ? &DataTableManager::InScene(engine())->ShopMaster() : nullptr;
  std::string name;
  // Stays 1 when there is no shop table or a lookup throws. GetName runs first, so an item missing
  // there keeps an empty name and category 1.
  categoryNumber = 1;
  if (shop) {
    try {
      name = shop->GetName(itemId);
      categoryNumber = shop->GetCategoryNumber(itemId);
    } catch (const MasterDataError& e) {
      Log::Warning("SetShopListData: item {}: {}", itemId, e.what());
    }
  }
  if (itemName) {
    // A name too long for its cell runs from its start.
    itemName->SetAlignment(Utf16Length(name) >= 8 ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
    itemName->SetText(name);
    // Its rectangle, from the frame's left edge, holds the whole line: the frame shows what
    // fits, the slide runs the rest through it.
    RectTransform& rect = itemName->rectTransform();
    const GameObject* holder = rect.gameObject().parent();
    const RectTransform* frame = holder ? RectTransform::Find(*holder) : nullptr;
    // Never narrower than the frame: a 200 wide text in a 120 wide frame gets 200, a 50 wide one
    // gets 120. Without a frame the present width is the minimum.
    rect.sizeDelta.x = std::max(frame ? frame->sizeDelta.x : rect.sizeDelta.x, itemName->PreferredSize().x);
  }
  if (priceText) {
    priceText->gameObject().SetActive(userBuy != 1);
    priceText->SetText(fmt::format("{}G", price));
  }
  if (expBonusText) expBonusText->SetText("0%");
  if (intimacyBonusText) intimacyBonusText->SetText("0%");
  // Only the first status pair is shown. Type 1 with value 20 puts "20%" in the experience text
  // and leaves the intimacy text at the "0%" set above; another type leaves both at "0%".
  const std::string bonus = fmt::format("{}%", record._status_value1);
  if (record._status_type1 == kIntimacyBonus && intimacyBonusText) intimacyBonusText->SetText(bonus);
  if (record._status_type1 == kExperienceBonus && expBonusText) expBonusText->SetText(bonus);
  // An owned item counts as looked at whatever the server says, so it never gets the "new" mark.
  checkItem = userBuy == 1 ? 1 : record._checke;
  // ItemUnLock has to stand first: it sets itemUnlock as a side effect, and behind a false
  // checkItem test it would be skipped, leaving items already looked at with the lock icon.
  const bool fresh = ItemUnLock() && checkItem != 1;
  if (itemBadge) itemBadge->SetActive(fresh);
  if (fresh) CheckCategoryBadge(clothesType);
}

std::string SetShopListData::IconAddress() {
  if (!itemUnlock) return kLockIcon;
  DataTableManager* tables = DataTableManager::InScene(engine());
  const ShopMaster* table = tables ? tables->ShopMaster().Get() : nullptr;
  if (!table) return kLockIcon;
  try {
    return table->GetIconName(itemId);
  } catch (const MasterDataError& e) {
    Log::Warning("SetShopListData: item {} has no icon: {}", itemId, e.what());
    return kLockIcon;
  }
}


// Raises the flag of one category and never lowers one. An item the shop table lacks raises
// nothing.
void SetShopListData::CheckCategoryBadge(int type) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  int share = 1;
  try {
    if (tables) share = tables->ShopMaster().GetItemShare(itemId);
  } catch (const MasterDataError& e) {
    Log::Warning("SetShopListData: item {}: {}", itemId, e.what());
    return;
  }
  // Share 0 belongs to everyone; otherwise the item must fit the companion in the user status.
  // Share 2 with companion 3 raises no badge.
  if (share != 0 && share != UserStatusManager::Of(engine()).character_id) return;
  // Indexed by clothes type, background first: type 0 is the background, type 3 is face1.
  // ShopMenu::BadgeDisplay uses another order, with the background last.
  bool* flags[] = {&user->backgroundButtonBadge, &user->clothesButtonBadge, &user->headButtonBadge,
                   &user->face1ButtonBadge,      &user->face2ButtonBadge,   &user->earButtonBadge,
                   &user->neckButtonBadge};
  if (type >= 0 && type < static_cast<int>(std::size(flags))) *flags[type] = true;
}

void SetShopListData::OnClickSelectItem() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (itemUnlock) {
    if (!user || user->isDressUp || !selectShopItem) return;
    // Shared by all cells through the repository, so it blocks taps on the others as well until it
    // is cleared; the cell itself does not clear it.
    user->isDressUp = true;
    if (selectShopItem) selectShopItem->SetSelectItemData(itemId, price, clothesType, userBuy, checkItem);
    if (itemBadge) itemBadge->SetActive(false);
    // Queues the id once, since checkItem becomes 1 right after. ShopMenu looks at this list when
    // the shop is left. SetSelectItemData was called earlier and so got the value from before this
    // tap.
    if (checkItem == 0) {
      user->checkItemID.push_back(itemId);
      checkItem = 1;
    }
    return;
  }
  std::string name;
  // The name is looked up only when LockedMessage will use it. The generic word replaces an empty
  // name, which would otherwise give the message for any character.
  if (unlockLevel < 1 && unlockIntimacy >= 1 && characterID != 0) {
    DataTableManager* tables = DataTableManager::InScene(engine());
    name = tables ? tables->CharMaster().GetCharName(characterID) : std::string();
    if (name.empty()) name = "ソークメイト";
  }
  const std::string message = LockedMessage(unlockLevel, unlockIntimacy, name);
  if (message.empty()) return;
  UIDialogManager::OpenInScene<NotReleaseDialog>(engine(), {.messageText = message});
}

void SetShopListData::PriceTextHide() {
  if (priceText) priceText->gameObject().SetActive(false);
}

// Points a cloned cell at its own display parts instead of the template's. selectShopItem is not
// remapped, because it lies outside the cell and Start can find it.
void SetShopListData::RemapReferences(const CloneMap& map) {
  map.Remap(itemName);
  map.Remap(priceText);
  map.Remap(expBonusText);
  map.Remap(intimacyBonusText);
  map.Remap(itemBadge);
  map.Remap(button);
  map.Remap(productImage);
}

}  // namespace nk
