// The try-on of the shop: each item tapped goes into the set being edited (main or status)
// and onto the model at once, with the character's reaction; the price of every item tried
// on that the user does not own is kept per slot, and the set's total decides what the
// confirm button does: save the set (set_user_character.php) when nothing is left to buy,
// else the purchase with coins (checked, confirmed, bought one request at a time with the
// running balance, counted down in the header, then saved). Single slots and the whole set
// can be undone. While the shop is open the user status's costume fields follow what the
// model shows; leaving puts the saved main set back. It lives on the object "SystemScript".
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class BackGroundManager;
class CameraBackgroundPort;
class CharaChange;
class DressUpModeChange;
class GetCharacterData;
class MenuModelController;
class SetHeaderState;
class SetShopItem;

class SelectShopItem final : public Component {
 public:
  // Each character's everyday outfit is the shop item of its own number.
  static constexpr int RED_DEFAULT_CLOTHES = 1;
  static constexpr int YELLOW_DEFAULT_CLOTHES = 2;
  static constexpr int BLUE_DEFAULT_CLOTHES = 3;
  static constexpr int GREEN_DEFAULT_CLOTHES = 4;
  static constexpr int PURPLE_DEFAULT_CLOTHES = 5;
  static constexpr int kDefaultBackground = 173;
  static constexpr int kSlots = 7;

  // The sets as the server last reported or accepted them.
  int defaultMainClothesID = 0, defaultMainHeadAccessaryID = 0, defaultMainFace1AccessaryID = 0,
      defaultMainFace2AccessaryID = 0, defaultMainEarAccessaryID = 0, defaultMainNeckAccessaryID = 0,
      defaultMainBackGroundID = 0;
  int defaultStatusClothesID = 0, defaultStatusHeadAccessaryID = 0, defaultStatusFace1AccessaryID = 0,
      defaultStatusFace2AccessaryID = 0, defaultStatusEarAccessaryID = 0, defaultStatusNeckAccessaryID = 0,
      defaultStatusBackGroundID = 0;
  // What is left to pay in each slot: the price of an item tried on and not owned, else 0.
  int clothesPrice = 0, headAccessaryPrice = 0, face1AccessaryPrice = 0, face2AccessaryPrice = 0,
      earAccessaryPrice = 0, neckAccessaryPrice = 0, backGroundPrice = 0;
  int status_clothesPrice = 0, status_headAccessaryPrice = 0, status_face1AccessaryPrice = 0,
      status_face2AccessaryPrice = 0, status_earAccessaryPrice = 0, status_neckAccessaryPrice = 0,
      status_backGroundPrice = 0;
  int totalPrice = 0;
  bool notPurchased = false;
  // The purchase's work lists, entry for entry.
  std::vector<int> idList;
  std::vector<int> priceList;

  Ref<Text> totalPriceText;
  Ref<Text> coinText;
  Ref<GetCharacterData> characterData;
  Ref<DressUpModeChange> modeChange;
  Ref<SetShopItem> setShopItem;
  Ref<BackGroundManager> backGroundManager;
  Ref<Image> shopBackGround;
  Ref<MenuModelController> modelController;
  Ref<CameraBackgroundPort> arMode;
  Ref<CharaChange> charaChange;
  Ref<SetHeaderState> headerState;

  int TotalPrice() const { return totalPrice; }
  bool NotPurchased() const { return notPurchased; }
  void SetNotPurchased(bool value) { notPurchased = value; }

  void Init();
  void SetDefaultID();
  void ResetID();
  void SetSelectItemData(int id, int price, int clothen, int buy, int check);
  void SetMainClothes(int id, int price, int clothen, int buy);
  void SetStatusClothes(int id, int price, int clothen, int buy);
  void SetMainClothesTotalPrice();
  void SetStatusClothesTotalPrice();
  void PlayCostumeChangeVoice(bool check);
  // 1 outfit, 2 to 6 the accessories, 7 the background; any id recomputes the total.
  void SelectReset(int id);
  void OnClickOllResetButton();
  void OllReset();
  void ChangeDressUpMain();
  void ChangeDressUpStatus();
  bool CheckDressUp() const;
  void OnClickConfirmButton();
  Task<void> SetMainClothen();
  Task<void> SetStatusClothen();
  // The purchase; a second start while one runs does nothing.
  void UserByItem(std::function<void()> action);
  Task<void> SetUserBuyItemFromAPI(std::function<void()> action);
  // Collects a slot for the purchase: true (the id appended to idList) when it differs from
  // the slot's default and the list does not mark it owned.
  bool SetSelectID(int defaultID, int selectID);
  // The report of the items looked at (set_check_item.php); it fetches nothing.
  Task<void> GetShopListFromAPI(std::function<void()> onFinish = {});
  int CheckDefaultClothes() const;
  static int SetItemPrice(int price, int buy) { return buy != 0 ? 0 : price; }

  // Whether a purchase is on its way.
  bool Purchasing() const { return purchasing_; }
  // The set being edited as the seven slots in reset order (outfit, head, face 1, face 2,
  // ear, neck, background); all 0 before the first costume reply.
  std::array<int, kSlots> EditedSet() const;
  // The request body of a save of the set being edited, keys in order.
  nlohmann::ordered_json SaveRequest(bool statusSet) const;

 private:
  using Slots = std::array<int*, kSlots>;
  bool EditingStatus() const;
  Slots Defaults(bool statusSet);
  Slots Prices(bool statusSet);
  // Null entries before the first costume reply.
  Slots Edited(bool statusSet) const;
  Slots Worn();
  void SetClothes(bool statusSet, int id, int price, int clothen, int buy);
  void ShowTotal(bool statusSet);
  void ShowBackground(int background);
  void EndCameraOf(bool statusSet);
  Task<void> Save(bool statusSet);

  bool purchasing_ = false;
};

}  // namespace nk
