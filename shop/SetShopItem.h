// The shop's item list: the server's records (get_shop_list.php), one cell each in the
// container of its category, shown for the character on screen while on sale (owned items
// always), the lock, icon, price, bonus and "new" mark of each, and the worn items' buttons
// disabled for the set being edited. A build always starts from an empty list, so the rows
// are never there twice. The cells are laid out three to a row in their containers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class DressUpModeChange;
class GetCharacterData;
class SetShopListData;

class SetShopItem final : public Component {
 public:
  static constexpr int kCategories = 7;

  // One row of the server's list, fields in the order of the reply's keys.
  struct ShopItems {
    int _id = 0;
    int _price = 0;
    int _clothes_type = 0;
    int _unlock_character_id = 0;
    int _unlock_character_intimacy = 0;
    int _unlock_level = 0;
    int _unlock_scenario = 0;
    int _status_type1 = 0;
    int _status_value1 = 0;
    int _status_type2 = 0;
    int _status_value2 = 0;
    std::string _active_start;
    std::string _active_end;
    int _checke = 0;
    int _user_buy = 0;
  };

  // The cell template (inactive): a SetShopListData, a button, a child "ProductImage".
  Ref<GameObject> item;
  // content[clothes_type] holds that category's cells.
  std::array<Ref<RectTransform>, kCategories> content;
  Ref<DressUpModeChange> modeChange;
  Ref<GetCharacterData> characterData;

  std::vector<ShopItems> shopItems;
  // Parallel to shopItems.
  std::vector<Ref<GameObject>> itemList;
  std::string nowTime;

  // Posts get_shop_list.php and builds the list from the reply; then onFinish. False when the
  // call ended without a reply.
  Task<bool> GetShopListFromAPI(std::function<void()> onFinish = {});
  // The records of a reply, the list emptied first; a row that does not read is left out
  // (logged).
  void ReceiveShopList(const nlohmann::json& reply);
  void SetItmeList();
  // The cells for another character, by the last log-in's time.
  void ShopItemListReset(int charaid);
  void ShopItemClear();
  void SetItemButtonInteractable();
  void SetMainItemButtonStatus();
  void SetStatusItemButtonStatus();
  // 0 for an id the list lacks.
  int GetBuyItem(int id) const;
  void SetBuyItem(int id);
  void SetPriceText(int id);

  // Whether a cell is shown: the item's share (0 all, else one character) fits, and an item
  // not owned is inside its sale window (both ends inside; the texts compare as times).
  static bool Shown(const ShopItems& record, int share, int characterId, const std::string& now);
  // The cell of a record, or null.
  SetShopListData* Cell(std::size_t index) const;
  // Places the shown cells of every container three to a row and sizes the containers.
  void LayoutCells();

 protected:
  void OnEnable() override;

 private:
  void LoadPendingIcons();
  Task<void> LoadIcon(std::string address, Ref<Image> image);
  int ShareOf(int id) const;
  void Place(const ShopItems& record, GameObject& cell);
  void DisableWorn(const std::array<int, 6>& worn, int background, bool cameraChosen);

  // The icons of cells built while the list was hidden.
  std::vector<std::pair<std::string, Ref<Image>>> pendingIcons_;
};

}  // namespace nk
