/*
 * Turns the server's shop list into cells, each copied from a template into the container of its
 * item's category. shopItems and itemList run index for index, since visibility, layout and button
 * marking find a cell by its record's index. A new reply clears both lists before filling them.
 * Cells not to be shown stay in the list, only inactive, so a change of character needs a new
 * filter and layout but no request. Ownership is held in both record and cell, and SetBuyItem
 * updates the two together.
 */
#include "shop/SetShopItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTimeFormat.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopListData.h"

namespace nk {
namespace {

// The largest unit comes first and each part has a fixed width, so Shown can compare times as
// plain text: month 02 sorts before month 10. The start and end times of the items must have the
// same form.
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
// The grid of a container: three cells to a row.
constexpr int kColumns = 3;
constexpr float kCellWidth = 300, kCellHeight = 380, kGap = 24;

struct ShopRow {
  int id = 0, price = 0, clothes_type = 0, unlock_character_id = 0, unlock_character_intimacy = 0, unlock_level = 0,
      unlock_scenario = 0, status_type1 = 0, status_value1 = 0, status_type2 = 0, status_value2 = 0;
  std::string active_start, active_end;
  int checked = 0, user_buy = 0;

  NK_FIELDS(id, price, clothes_type, unlock_character_id, unlock_character_intimacy, unlock_level, unlock_scenario,
            status_type1, status_value1, status_type2, status_value2, active_start, active_end, checked, user_buy)
};

}  // namespace

Task<bool> SetShopItem::GetShopListFromAPI(std::function<void()> onFinish) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return false;
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_SHOP_LIST, http->TokenBody(),
                          {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // A failed call leaves the old list and its cells standing, and onFinish is not run.
  if (!reply) co_return false;
  ReceiveShopList(*reply);
  if (onFinish) onFinish();
  co_return true;
}

void SetShopItem::ReceiveShopList(const nlohmann::json& reply) {
  ShopItemClear();
  ReadReplyRows<ShopRow>(reply, "shopData", "get_shop_list.php", [this](const ShopRow& r) {
    // The values are matched by position, so their order must follow the members of ShopItems.
    shopItems.push_back({r.id, r.price, r.clothes_type, r.unlock_character_id, r.unlock_character_intimacy,
                         r.unlock_level, r.unlock_scenario, r.status_type1, r.status_value1, r.status_type2,
                         r.status_value2, r.active_start, r.active_end, r.checked, r.user_buy});
  });
  SetItmeList();
}

// The cells do not wait for their pictures; one that cannot be had leaves the template's.
Task<void> SetShopItem::LoadIcon(std::string address, Ref<Image> image) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), std::move(address));
  // The image is tested after the wait, because the list may have been cleared while the picture
  // was loading.
  if (sprite && image) image->SetSprite(std::move(sprite));
}

int SetShopItem::ShareOf(int id) const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  // Without tables the share is 0, which Shown takes as meant for every character.
  if (!tables) return 0;
  try {
    return tables->ShopMaster().GetItemShare(id);
  } catch (const MasterDataError& e) {
    // An item the table lacks is for no one.
    Log::Warning("SetShopItem: item {}: {}", id, e.what());
    return -1;
  }
}

// The character test comes first, so owning an item does not show it to a character it is not for.
// Owned items ignore the sale period; for the rest both its ends are included.
bool SetShopItem::Shown(const ShopItems& record, int share, int characterId, const std::string& now) {
  if (share != 0 && share != characterId) return false;
  if (record._user_buy != 0) return true;
  return !(now < record._active_start) && !(now > record._active_end);
}

void SetShopItem::Place(const ShopItems& record, GameObject& cell) {
  cell.SetActive(Shown(record, ShareOf(record._id), UserStatusManager::Of(engine()).character_id, nowTime));
}

void SetShopItem::SetItmeList() {
  if (!item) return;
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  nowTime = FormatDateTime(user ? user->serverNowTime(engine().clock()) : DateTime(), kTimeFormat);
  for (const ShopItems& record : shopItems) {
    const int type = record._clothes_type;
    RectTransform* container =
        type >= 0 && type < kCategories ? content[static_cast<std::size_t>(type)].get() : nullptr;
    if (!container) {
      Log::Warning("SetShopItem: item {} of category {} has no container", record._id, type);
      // The empty entry keeps itemList in step with shopItems; without it every later cell would
      // be paired with the wrong record.
      itemList.emplace_back();
      continue;
    }
    GameObject& cell = GameObject::Instantiate(*item, &container->gameObject());
    cell.SetName(fmt::format("ShopItem{}", record._id));
    cell.SetActive(false);
    cell.transform().localScale = Vec3::One();
    if (SetShopListData* data = cell.GetComponent<SetShopListData>()) {
      // Needs SelectShopItem on the same object as this component, unless the template already
      // brings its own reference.
      if (!data->selectShopItem) data->selectShopItem = gameObject().GetComponent<SelectShopItem>();
      if (data->button) data->button->onClick.AddListener(WhileAlive(data, [data] { data->OnClickSelectItem(); }));
      data->Init(record);
      // Queued after Init, which gives the cell its record, and loaded by LoadPendingIcons.
      pendingIcons_.emplace_back(data->IconAddress(), data->productImage);
    }
    itemList.emplace_back(&cell);
    Place(record, cell);
  }
  SetMainItemButtonStatus();
  // Must follow the placing of all cells, as only active ones are given a position.
  LayoutCells();
  LoadPendingIcons();
}

// The list is built while the screen is still hidden: the pictures load once it shows.
void SetShopItem::LoadPendingIcons() {
  if (!gameObject().activeInHierarchy()) return;
  for (auto& [address, image] : pendingIcons_) StartTask(LoadIcon(std::move(address), image), "SetShopItem.LoadIcon");
  // Emptied once started, so that the next OnEnable does not load the same pictures again.
  pendingIcons_.clear();
}

void SetShopItem::OnEnable() { LoadPendingIcons(); }

void SetShopItem::ShopItemListReset(int charaid) {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  nowTime = FormatDateTime(user ? user->serverLoginTime : DateTime(), kTimeFormat);
  for (std::size_t i = 0; i < itemList.size() && i < shopItems.size(); ++i)
    if (GameObject* cell = itemList[i].get())
      cell->SetActive(Shown(shopItems[i], ShareOf(shopItems[i]._id), charaid, nowTime));
  // Cells have appeared or gone, so the rest move up to close the gaps and the containers change
  // height.
  LayoutCells();
}

void SetShopItem::ShopItemClear() {
  shopItems.clear();
  // Pictures still waiting belong to the cells destroyed below, so they are dropped too.
  pendingIcons_.clear();
  for (Ref<GameObject>& cell : itemList)
    if (GameObject* c = cell.get()) c->Destroy();
  itemList.clear();
}

// Gives null for an index past the end, an empty entry, a destroyed cell or one without the
// component, so callers must test the result.
SetShopListData* SetShopItem::Cell(std::size_t index) const {
  GameObject* cell = index < itemList.size() ? itemList[index].get() : nullptr;
  return cell ? cell->GetComponent<SetShopListData>() : nullptr;
}

void SetShopItem::SetItemButtonInteractable() {
  if (itemList.empty()) return;
  // The marking below only ever disables buttons. All are enabled first, or an item taken off
  // would stay locked.
  for (std::size_t i = 0; i < itemList.size(); ++i)
    if (SetShopListData* cell = Cell(i); cell && cell->button) cell->button->SetInteractable(true);
  if (modeChange && modeChange->DressUpState() == DressUpModeChange::DressUpMode::status) {
    SetStatusItemButtonStatus();
    return;
  }
  SetMainItemButtonStatus();
}

void SetShopItem::DisableWorn(const std::array<int, 6>& worn, int background, bool cameraChosen) {
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    SetShopListData* cell = Cell(i);
    if (!cell || !cell->button) continue;
    const int id = shopItems[i]._id;
    // With the camera chosen, the set's background is not on show, so its button stays usable;
    // tapping it ends the camera and brings the picture back.
    const bool isWorn = std::find(worn.begin(), worn.end(), id) != worn.end() || (!cameraChosen && id == background);
    if (isWorn) cell->button->SetInteractable(false);
  }
}

// Before the first costume reply there is nothing worn to mark.
void SetShopItem::SetMainItemButtonStatus() {
  if (!characterData || !characterData->costumeData) return;
  const GetCharacterData::CharaCostumeData& set = *characterData->costumeData;
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  DisableWorn({set._clothes, set._head, set._face1, set._face2, set._ear, set._neck}, set._background,
              user && user->mainAR_Select);
}

void SetShopItem::SetStatusItemButtonStatus() {
  if (!characterData || !characterData->statusCostumeData) return;
  const GetCharacterData::CharaStatusCostumeData& set = *characterData->statusCostumeData;
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  DisableWorn({set._statusClothes, set._statusHead, set._statusFace1, set._statusFace2, set._statusEar,
               set._statusNeck},
              set._background, user && user->statusAR_Select);
}

int SetShopItem::GetBuyItem(int id) const {
  for (const ShopItems& record : shopItems)
    if (record._id == id) return record._user_buy;
  // An id the list does not hold counts as not owned.
  return 0;
}

void SetShopItem::SetBuyItem(int id) {
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    if (shopItems[i]._id != id) continue;
    shopItems[i]._user_buy = 1;
    // The cell has its own copy of the ownership, which would otherwise still say not bought at
    // the next tap.
    if (SetShopListData* cell = Cell(i)) cell->userBuy = 1;
  }
}

void SetShopItem::SetPriceText(int id) {
  for (std::size_t i = 0; i < itemList.size(); ++i)
    if (SetShopListData* cell = Cell(i); cell && cell->itemId == id) cell->PriceTextHide();
}

void SetShopItem::LayoutCells() {
  std::array<int, kCategories> shown{};
  for (std::size_t i = 0; i < itemList.size() && i < shopItems.size(); ++i) {
    GameObject* cell = itemList[i].get();
    const int type = shopItems[i]._clothes_type;
    // Hidden cells take no place, so the visible ones of each category are numbered without gaps.
    if (!cell || !cell->activeSelf() || type < 0 || type >= kCategories) continue;
    auto* rect = cell->GetComponent<RectTransform>();
    if (!rect) continue;
    const int at = shown[static_cast<std::size_t>(type)]++;
    // Columns 0, 1 and 2 lie at -324, 0 and 324 around the middle. The fifth visible cell has
    // number 4, so column 1 and row 1: x is 0 and y is -24 - 404 - 190 = -618.
    const float x = (static_cast<float>(at % kColumns) - 1) * (kCellWidth + kGap);
    const float y = -kGap - static_cast<float>(at / kColumns) * (kCellHeight + kGap) - kCellHeight / 2;
    rect->anchoredPosition = {x, y};
  }
  for (int type = 0; type < kCategories; ++type) {
    RectTransform* container = content[static_cast<std::size_t>(type)].get();
    if (!container) continue;
    // Rounds up to whole rows: 4 cells give (4 + 2) / 3 = 2 rows and a height of 24 + 2 * 404 =
    // 832. An empty category keeps just the gap of 24.
    const int rows = (shown[static_cast<std::size_t>(type)] + kColumns - 1) / kColumns;
    container->sizeDelta.y = kGap + static_cast<float>(rows) * (kCellHeight + kGap);
  }
}

}  // namespace nk
