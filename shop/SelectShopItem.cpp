/*
 * Works on arrays of seven pointers, one per slot, so that the same loops serve the main and the
 * status set, whose values sit in named fields. Edited points into the costume records of
 * GetCharacterData, Defaults and Prices into this component, and Worn into the user status, which
 * both sets share. A tap enters at SetSelectItemData, which changes set, model, buttons and
 * notPurchased; OnClickConfirmButton branches on that flag. A purchase runs through UserByItem and
 * ends in Save, which makes the edited set the new defaults once the server accepts it.
 */
#include "shop/SelectShopItem.h"

#include <fmt/format.h>

#include "characters/MenuModelController.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shop/BackGroundManager.h"
#include "shop/CharaChange.h"
#include "shop/ClothesChangeDialog.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/LackOfManeyDialog.h"
#include "shop/OllResetDialog.h"
#include "shop/PurchaseCompleteDialog.h"
#include "shop/PurchaseConfirmationDialog.h"
#include "shop/SetShopItem.h"
#include "shop/ShopDialogSupport.h"
#include "title_home/home/HomeScreenPorts.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/SetHeaderState.h"

namespace nk {
namespace {

// The slots in reset order.
enum Slot { kOutfit, kHead, kFace1, kFace2, kEar, kNeck, kBackground };

constexpr int kLookedAtVoice = 2015;
constexpr int kFirstLookVoice = 2016;
constexpr std::array<int, 3> kReactionMotions = {3, 4, 7};

const char* const kSavedMain = "着せ替えが完了しました";
const char* const kSavedStatus = "着せ替えが完了しました\nホーム等には反映されません";

// Character ids count from 1 and the flags from 0: for character 3 an empty list grows to three
// entries and entry 2 is set. Ids outside 1 to 5 are ignored.
void SetFlag(std::vector<bool>& flags, int characterId, bool value) {
  if (characterId < 1 || characterId > 5) return;
  if (flags.size() < static_cast<std::size_t>(characterId)) flags.resize(static_cast<std::size_t>(characterId), false);
  flags[static_cast<std::size_t>(characterId - 1)] = value;
}

// An ordered_json keeps keys as inserted, so the body's order is the one written here, with the
// background second, and not the slot order of the array.
nlohmann::ordered_json SetJson(const std::array<int, SelectShopItem::kSlots>& s) {
  return {{"clothes", s[kOutfit]},       {"background", s[kBackground]}, {"accessary_head", s[kHead]},
          {"accessary_face_1", s[kFace1]}, {"accessary_face_2", s[kFace2]}, {"accessary_ear", s[kEar]},
          {"accessary_neck", s[kNeck]}};
}

// Copies the values out, with 0 for a null pointer, so callers can read a set whose costume data
// has not arrived and keep the copy across a wait.
std::array<int, SelectShopItem::kSlots> Values(const std::array<int*, SelectShopItem::kSlots>& slots) {
  std::array<int, SelectShopItem::kSlots> values{};
  for (std::size_t i = 0; i < slots.size(); ++i) values[i] = slots[i] ? *slots[i] : 0;
  return values;
}

}  // namespace

// Without a mode switch the main set counts as the one being edited.
bool SelectShopItem::EditingStatus() const {
  return modeChange && modeChange->DressUpState() == DressUpModeChange::DressUpMode::status;
}

SelectShopItem::Slots SelectShopItem::Defaults(bool statusSet) {
  if (statusSet)
    return {&defaultStatusClothesID,       &defaultStatusHeadAccessaryID, &defaultStatusFace1AccessaryID,
            &defaultStatusFace2AccessaryID, &defaultStatusEarAccessaryID,  &defaultStatusNeckAccessaryID,
            &defaultStatusBackGroundID};
  return {&defaultMainClothesID,       &defaultMainHeadAccessaryID, &defaultMainFace1AccessaryID,
          &defaultMainFace2AccessaryID, &defaultMainEarAccessaryID,  &defaultMainNeckAccessaryID,
          &defaultMainBackGroundID};
}

SelectShopItem::Slots SelectShopItem::Prices(bool statusSet) {
  if (statusSet)
    return {&status_clothesPrice,       &status_headAccessaryPrice, &status_face1AccessaryPrice,
            &status_face2AccessaryPrice, &status_earAccessaryPrice,  &status_neckAccessaryPrice,
            &status_backGroundPrice};
  return {&clothesPrice,       &headAccessaryPrice, &face1AccessaryPrice, &face2AccessaryPrice,
          &earAccessaryPrice, &neckAccessaryPrice, &backGroundPrice};
}

// The order of the pointers must match Slot, as in Defaults, Prices and Worn, because loops pair
// the arrays by index. The pointers lead straight into the costume records, so writing through
// them changes what SetShopItem marks as worn.
SelectShopItem::Slots SelectShopItem::Edited(bool statusSet) const {
  if (!characterData) return {};
  if (statusSet) {
    if (!characterData->statusCostumeData) return {};
    GetCharacterData::CharaStatusCostumeData& s = *characterData->statusCostumeData;
    return {&s._statusClothes, &s._statusHead, &s._statusFace1, &s._statusFace2,
            &s._statusEar,     &s._statusNeck, &s._background};
  }
  if (!characterData->costumeData) return {};
  GetCharacterData::CharaCostumeData& m = *characterData->costumeData;
  return {&m._clothes, &m._head, &m._face1, &m._face2, &m._ear, &m._neck, &m._background};
}

// There is one group of worn fields for both sets, so whichever set was touched last is what they
// hold.
SelectShopItem::Slots SelectShopItem::Worn() {
  UserStatusManager& s = UserStatusManager::Of(engine());
  return {&s.character_clothes,          &s.character_accessary_head, &s.character_accessary_face_1,
          &s.character_accessary_face_2, &s.character_accessary_ear,  &s.character_accessary_neck,
          &s.character_background};
}

std::array<int, SelectShopItem::kSlots> SelectShopItem::EditedSet() const { return Values(Edited(EditingStatus())); }

void SelectShopItem::Init() {
  notPurchased = false;
  idList.clear();
  priceList.clear();
  totalPrice = 0;
  if (totalPriceText) totalPriceText->SetText("0");
  ShowBackground(EditedSet()[kBackground]);
}

void SelectShopItem::SetDefaultID() {
  const Slots mainDefaults = Defaults(false), statusDefaults = Defaults(true);
  // Values gives 0 for a set that has not arrived, so calling this too early makes its defaults
  // all 0.
  const std::array<int, kSlots> main = Values(Edited(false)), status = Values(Edited(true));
  for (std::size_t i = 0; i < kSlots; ++i) {
    *mainDefaults[i] = main[i];
    *statusDefaults[i] = status[i];
  }
}

void SelectShopItem::ResetID() {
  const Slots worn = Worn(), defaults = Defaults(false);
  for (std::size_t i = 0; i < kBackground; ++i)
    if (*worn[i] != *defaults[i]) *worn[i] = *defaults[i];
  // The background is left alone while the camera plays; the other six slots go back to the main
  // defaults in either case.
  if (!(arMode && arMode->ARModePlay())) *worn[kBackground] = *defaults[kBackground];
}

void SelectShopItem::ShowBackground(int background) {
  if (!shopBackGround || !backGroundManager) return;
  // An id without a picture leaves the background shown before in place.
  if (SpritePtr sprite = backGroundManager->GetSettingSprite(background)) shopBackGround->SetSprite(std::move(sprite));
}

void SelectShopItem::EndCameraOf(bool statusSet) {
  if (!arMode || !arMode->ARModePlay()) return;
  arMode->ARModeEnd();
  // Only the flag of the given set is cleared; the other set may still have the camera chosen,
  // which ChangeDressUpMain and ChangeDressUpStatus look at on a switch.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine()))
    (statusSet ? user->statusAR_Select : user->mainAR_Select) = false;
}

void SelectShopItem::SetClothes(bool statusSet, int id, int price, int clothen, int buy) {
  const Slots edited = Edited(statusSet), prices = Prices(statusSet), worn = Worn();
  // Edited fills either all seven pointers or none, so testing the outfit's pointer is enough for
  // every slot written below.
  if (!edited[kOutfit]) {
    Log::Warning("SelectShopItem: no costume set yet; item {} is not tried on", id);
    return;
  }
  if (clothen == 0) {
    *edited[kBackground] = id;
    *prices[kBackground] = SetItemPrice(price, buy);
    *worn[kBackground] = id;
    ShowBackground(id);
    EndCameraOf(statusSet);
  } else if (clothen >= 1 && clothen <= 6) {
    // Categories 1 to 6 are the slots shifted by one: category 5 goes to index 4, the ear.
    // Category 0 is the background, which SelectReset instead calls 7.
    const std::size_t slot = static_cast<std::size_t>(clothen - 1);
    *edited[slot] = id;
    *prices[slot] = SetItemPrice(price, buy);
    *worn[slot] = id;
  }
  ShowTotal(statusSet);
}

void SelectShopItem::SetMainClothes(int id, int price, int clothen, int buy) { SetClothes(false, id, price, clothen, buy); }
void SelectShopItem::SetStatusClothes(int id, int price, int clothen, int buy) { SetClothes(true, id, price, clothen, buy); }

void SelectShopItem::ShowTotal(bool statusSet) {
  int total = 0;
  // Summed afresh from the slots instead of adjusted by each tap, so replacing an item drops its
  // price: 300 for an outfit and 120 for a head item give 420, and an owned outfit in its place
  // gives 120.
  for (int* price : Prices(statusSet)) total += *price;
  totalPrice = total;
  if (totalPriceText) totalPriceText->SetText(std::to_string(total));
}

void SelectShopItem::SetMainClothesTotalPrice() { ShowTotal(false); }
void SelectShopItem::SetStatusClothesTotalPrice() { ShowTotal(true); }

int SelectShopItem::CheckDefaultClothes() const {
  const int id = charaChange ? charaChange->SelectCharaID() : 0;
  // The everyday outfit has the character's own number, so character 3 gives 3, while no character
  // or one outside 1 to 5 gives 0.
  return id >= RED_DEFAULT_CLOTHES && id <= PURPLE_DEFAULT_CLOTHES ? id : 0;
}

void SelectShopItem::SetSelectItemData(int id, int price, int clothen, int buy, int check) {
  const bool statusSet = EditingStatus();
  SetClothes(statusSet, id, price, clothen, buy);
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const int character = charaChange ? charaChange->SelectCharaID() : 0;
  if (clothen == 1 && modelController) {
    // SetClothes writes this field too, but returns before doing so when there is no costume data;
    // writing it here keeps the status in step with the model loaded next.
    UserStatusManager::Of(engine()).character_clothes = id;
    // The reaction is handed over as a callback instead of being played here, so that it goes with
    // the new model. Accessories change no model and react at once below.
    StartTask(modelController->ChangeModel(MenuModelController::GetModelName(engine(), character, id),
                                           WhileAlive(this, [this, check] { PlayCostumeChangeVoice(check != 0); })),
              "try-on model");
  } else {
    if (modelController) modelController->AccesarySelect(clothen, id);
    PlayCostumeChangeVoice(check != 0);
    if (user) user->isDressUp = false;
  }
  if (setShopItem) setShopItem->SetItemButtonInteractable();
  // The test of buy is needed beside the total: an item not owned that costs 0 leaves the total at
  // 0 but must still go through the purchase and not straight to the save.
  notPurchased = buy == 0 || totalPrice > 0;
}

void SelectShopItem::PlayCostumeChangeVoice(bool check) {
  const int character = charaChange ? charaChange->SelectCharaID() : 0;
  PlayCharacterVoice(engine(), modelController.get(), character, check ? kLookedAtVoice : kFirstLookVoice);
  const int motion = kReactionMotions[static_cast<std::size_t>(Random::Of(engine()).Range(0, 3))];
  if (modelController) modelController->MotionChange(motion);
}

void SelectShopItem::SelectReset(int id) {
  const bool statusSet = EditingStatus();
  const Slots edited = Edited(statusSet), prices = Prices(statusSet), worn = Worn();
  const int character = charaChange ? charaChange->SelectCharaID() : 0;
  // Undoing one slot leads to the plain state, not to the saved one: the everyday outfit, no
  // accessory, or the default background. CheckDressUp can therefore still report a change
  // afterwards. OllReset is the one that returns to the saved set.
  if (edited[kOutfit] && id == 1) {
    const int outfit = CheckDefaultClothes();
    *edited[kOutfit] = *worn[kOutfit] = outfit;
    *prices[kOutfit] = 0;
    if (modelController)
      StartTask(modelController->ChangeModel(MenuModelController::GetModelName(engine(), character, outfit)),
                "undo outfit");
  } else if (edited[kOutfit] && id >= 2 && id <= 6) {
    const std::size_t slot = static_cast<std::size_t>(id - 1);
    *edited[slot] = *worn[slot] = *prices[slot] = 0;
    if (modelController) modelController->RemoveAccessary(id);
  } else if (edited[kOutfit] && id == 7) {
    *edited[kBackground] = *worn[kBackground] = kDefaultBackground;
    *prices[kBackground] = 0;
    ShowBackground(kDefaultBackground);
    EndCameraOf(statusSet);
  }
  // The slot's price is already 0 here, so the new total, and notPurchased drawn from it below,
  // cover just what is still tried on elsewhere.
  ShowTotal(statusSet);
  if (setShopItem) setShopItem->SetItemButtonInteractable();
  notPurchased = totalPrice > 0;
}

void SelectShopItem::OnClickOllResetButton() {
  UIDialogManager::OpenInScene<OllResetDialog>(engine(), {.YesButton = WhileAlive(this, [this] {
                                                            CloseTopDialog(engine());
                                                            OllReset();
                                                          })});
}

void SelectShopItem::OllReset() {
  const bool statusSet = EditingStatus();
  const Slots edited = Edited(statusSet), defaults = Defaults(statusSet), prices = Prices(statusSet), worn = Worn();
  const int character = charaChange ? charaChange->SelectCharaID() : 0;
  for (std::size_t i = 0; i < kSlots; ++i) {
    // The defaults exist before any costume data does, so the worn fields are reset even when
    // there is no edited set to write to.
    if (edited[i]) *edited[i] = *defaults[i];
    *worn[i] = *defaults[i];
  }
  if (modelController)
    StartTask(modelController->ChangeModel(MenuModelController::GetModelName(engine(), character, *defaults[kOutfit])),
              "undo set");
  for (int* price : prices) *price = 0;
  ShowTotal(statusSet);
  ShowBackground(*defaults[kBackground]);
  EndCameraOf(statusSet);
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // This must follow EndCameraOf, which clears the chosen flag. If the character's saved set used
  // the camera, the camera is started again and the flag set, so that the reset restores the
  // camera as well as the items.
  if (user && arMode && CameraFlagOf(statusSet ? user->statusAR_ON : user->mainAR_ON, character)) {
    arMode->OnClickARButton();
    (statusSet ? user->statusAR_Select : user->mainAR_Select) = true;
  }
  if (setShopItem) setShopItem->SetItemButtonInteractable();
  notPurchased = false;
}

void SelectShopItem::ChangeDressUpMain() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  // With the camera chosen in both sets there is nothing to swap, so it is left running. Otherwise
  // either the camera comes on for this set, or it ends and the set's picture takes its place.
  if (user->mainAR_Select && user->statusAR_Select) return;
  if (user->mainAR_Select) {
    if (arMode) arMode->OnClickARButton();
    return;
  }
  if (arMode) arMode->ARModeEnd();
  if (shopBackGround) shopBackGround->SetEnabled(true);
  ShowBackground(Values(Edited(false))[kBackground]);
}

void SelectShopItem::ChangeDressUpStatus() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  if (user->mainAR_Select && user->statusAR_Select) return;
  if (user->statusAR_Select) {
    if (arMode) arMode->OnClickARButton();
    return;
  }
  if (arMode) arMode->ARModeEnd();
  if (shopBackGround) shopBackGround->SetEnabled(true);
  ShowBackground(Values(Edited(true))[kBackground]);
}

bool SelectShopItem::CheckDressUp() const {
  const bool statusSet = EditingStatus();
  const std::array<int, kSlots> edited = Values(Edited(statusSet));
  // Defaults is not const because it hands out writable pointers; they are only read here.
  const Slots defaults = const_cast<SelectShopItem*>(this)->Defaults(statusSet);
  for (std::size_t i = 0; i < kSlots; ++i)
    if (edited[i] != *defaults[i]) return true;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return false;
  const bool chosen = statusSet ? user->statusAR_Select : user->mainAR_Select;
  const int old = charaChange ? charaChange->OldSelectCharaID() : 0;
  // With all slots unchanged, a camera chosen but not yet saved still counts as a change. The
  // saved flag is looked up for OldSelectCharaID and not for SelectCharaID.
  return chosen && !CameraFlagOf(statusSet ? user->statusAR_ON : user->mainAR_ON, old);
}

nlohmann::ordered_json SelectShopItem::SaveRequest(bool statusSet) const {
  auto* self = const_cast<SelectShopItem*>(this);
  // Both sets go out with every save. The one not being saved is sent as its defaults, so items
  // tried on there but not confirmed are not stored along with it.
  const std::array<int, kSlots> main = statusSet ? Values(self->Defaults(false)) : Values(Edited(false));
  const std::array<int, kSlots> status = statusSet ? Values(Edited(true)) : Values(self->Defaults(true));
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  return {{"token", user ? user->AccessToken : std::string()},
          {"character_id", charaChange ? charaChange->SelectCharaID() : 0},
          {"user_chracter", SetJson(main)},
          {"user_status_chracter", SetJson(status)}};
}

void SelectShopItem::OnClickConfirmButton() {
  if (purchasing_) return;
  if (notPurchased) {
    // Having exactly the total is enough: 500 coins pay for 500, while 499 open the other dialog.
    if (UserStatusManager::Of(engine()).coin < totalPrice) {
      UIDialogManager::OpenInScene<LackOfManeyDialog>(engine());
      return;
    }
    // The action given here only closes the dialog and buys nothing itself.
    UIDialogManager::OpenInScene<PurchaseConfirmationDialog>(
        engine(), {.YesButton = WhileAlive(this, [this] { CloseTopDialog(engine()); })});
    return;
  }
  const bool statusSet = EditingStatus();
  StartTask(statusSet ? SetStatusClothen() : SetMainClothen(), "outfit save");
  UIDialogManager::OpenInScene<ClothesChangeDialog>(engine(), {.messageText = statusSet ? kSavedStatus : kSavedMain});
}

Task<void> SelectShopItem::SetMainClothen() { return Save(false); }
Task<void> SelectShopItem::SetStatusClothen() { return Save(true); }

Task<void> SelectShopItem::Save(bool statusSet) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  // Set and character are copied before the wait, because more items may be tried on before the
  // reply. The defaults must become what was sent, not what is on the model by then.
  const std::array<int, kSlots> saved = Values(Edited(statusSet));
  const int character = charaChange ? charaChange->SelectCharaID() : 0;
  // A refused save leaves defaults and prices untouched, so CheckDressUp still reports the change.
  if (!co_await http->Call(Constants::Http::Of(engine()).API_SET_USER_CHARACTER, SaveRequest(statusSet))) co_return;
  const Slots defaults = Defaults(statusSet), prices = Prices(statusSet), worn = Worn();
  for (std::size_t i = 0; i < kSlots; ++i) {
    *defaults[i] = saved[i];
    *worn[i] = saved[i];
    *prices[i] = 0;
  }
  const bool camera = arMode && arMode->ARModePlay();
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  UserStatusManager& status = UserStatusManager::Of(engine());
  if (!statusSet) {
    // A main set saved with the camera on has 0 as its background in the status, overriding the
    // value the loop just wrote.
    status.character_background = camera ? 0 : saved[kBackground];
    if (user) SetFlag(user->mainAR_ON, character, camera);
  } else {
    // The loop has put the status set's background into the shared field; the main set's is put
    // back here unless the camera plays.
    if (!camera) status.character_background = Values(Edited(false))[kBackground];
    if (user) SetFlag(user->statusAR_ON, character, camera);
  }
  if (user && !user->checkItemID.empty()) StartTask(GetShopListFromAPI(), "looked-at report");
}

Task<void> SelectShopItem::GetShopListFromAPI(std::function<void()> onFinish) {
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) co_return;
  HttpAccess::Json request = {{"token", user->AccessToken}, {"items", user->checkItemID}};
  // The count marks how much of the list's front was sent. With 3 ids sent and a fourth appended
  // during the wait, the first 3 are erased and one stays. New ids must therefore be added at the
  // end. A failed call erases nothing, so the same ids go out again next time.
  const std::size_t reported = user->checkItemID.size();
  if (!co_await http->Call(Constants::Http::Of(engine()).API_SET_CHECK_ITEM, std::move(request),
                           {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }}))
    co_return;
  // Ids looked at while the report was on its way wait for the next one.
  if (UserInformationRepository* u = RepositoryManager::UserOf(engine()))
    u->checkItemID.erase(u->checkItemID.begin(),
                         u->checkItemID.begin() + static_cast<std::ptrdiff_t>(std::min(reported, u->checkItemID.size())));
  if (onFinish) onFinish();
}

bool SelectShopItem::SetSelectID(int defaultID, int selectID) {
  if (selectID == defaultID) return false;
  // GetBuyItem gives 0 for ids the list lacks, so a slot emptied to 0 is collected as well; the
  // purchase loop passes over it.
  if (setShopItem && setShopItem->GetBuyItem(selectID) != 0) return false;
  idList.push_back(selectID);
  return true;
}

void SelectShopItem::UserByItem(std::function<void()> action) {
  if (purchasing_) return;
  // Set before the task starts so that a second tap is turned away at once. The task itself clears
  // it when it ends.
  purchasing_ = true;
  StartTask(SetUserBuyItemFromAPI(std::move(action)), "purchase");
}

Task<void> SelectShopItem::SetUserBuyItemFromAPI(std::function<void()> action) {
  // The destructor runs on every way out of the coroutine, so an early return or a failed request
  // cannot leave the flag set and block later purchases.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{purchasing_};
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) co_return;
  const bool statusSet = EditingStatus();
  const std::array<int, kSlots> edited = Values(Edited(statusSet));
  const Slots defaults = Defaults(statusSet), prices = Prices(statusSet);
  // The ids and prices are matched by index, so both lists start empty; an id left over in one
  // would shift every price after it.
  idList.clear();
  priceList.clear();
  for (std::size_t i = 0; i < kSlots; ++i)
    if (SetSelectID(*defaults[i], edited[i])) priceList.push_back(*prices[i]);
  // A running copy, since the header's coins are not counted down until all items are bought. With
  // 1000 coins and items at 300 and 200, the requests carry 1000 and then 700.
  int balance = UserStatusManager::Of(engine()).coin;
  for (std::size_t i = 0; i < idList.size(); ++i) {
    const int id = idList[i];
    // An emptied slot has nothing to buy. It is skipped here and not removed, which keeps i valid
    // for both lists.
    if (id == 0) continue;
    Log::Info("SelectShopItem: coins before item {}: {}", id, balance);
    HttpAccess::Json request = {{"token", user->AccessToken}, {"shop_id", id}, {"coin", balance}};
    if (!co_await http->Call(Constants::Http::Of(engine()).API_SET_USER_BUY_ITEM, std::move(request),
                             {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }}))
      co_return;
    // Marked as owned after each reply and not at the end: if a later request fails, SetSelectID
    // leaves this item out of the next attempt.
    if (setShopItem) {
      setShopItem->SetBuyItem(id);
      setShopItem->SetPriceText(id);
    }
    balance -= priceList[i];
  }
  StartTask(statusSet ? SetStatusClothen() : SetMainClothen(), "outfit save");
  idList.clear();
  priceList.clear();
  notPurchased = false;
  // The header needs the total spent, so this must come before totalPrice is cleared. A failed
  // request returns earlier and reaches neither this nor the action.
  if (headerState) headerState->UsingCoinUpdate(totalPrice, coinText);
  totalPrice = 0;
  if (totalPriceText) totalPriceText->SetText("0");
  if (action) action();
}

}  // namespace nk
