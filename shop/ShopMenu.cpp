/*
 * Runs the shop screen from opening to leaving. InitializeAsync loads the companion's data and the
 * item list, Initialize sets up the model image, camera, background and coin display, and OnOpen
 * greets with a voice or the help. Leaving goes through OnBack, which may ask about a new
 * companion first, and ends in OnClickBackButton, where the shop's objects are torn down and the
 * model is kept or destroyed. The flag leaving_ is shared by these steps, so that a second tap
 * cannot start another departure while one is running.
 */
#include "shop/ShopMenu.h"

#include <memory>

#include "characters/MenuModelController.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shop/BackGroundManager.h"
#include "shop/CharaChange.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"
#include "shop/ShopCharaChangeDialog.h"
#include "shop/ShopDialogSupport.h"
#include "title_home/home/HomeScreenPorts.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {
namespace {

// The shop's view of the camera picture.
constexpr int kShopCameraView = 1;
constexpr std::array<int, 3> kTapMotions = {3, 4, 7};

}  // namespace

Task<void> ShopMenu::InitializeAsync() {
  leaving_ = false;
  if (co_await TextTableHasKey(engine(), kHelpKey)) {
    if (NavigationBarManager* bar = NavigationBarManager::InScene(engine())) {
      bar->BackButton(WhileAlive(this, [this] { OnBack(); }));
      bar->HelpButton(kHelpKey, kHelpPages);
    }
  }
  // The companion's data is requested before the item list, and each call is awaited, so the two
  // never overlap.
  const int companion = UserStatusManager::Of(engine()).character_id;
  if (getCharacterData) co_await getCharacterData->GetCharacterDataFromAPI(companion);
  if (setShopItem) co_await setShopItem->GetShopListFromAPI();
  // Comes last because the cells raise the badge flags from their Init, through
  // CheckCategoryBadge, when the list is built.
  BadgeDisplay();
}

void ShopMenu::BadgeDisplay() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  // In the order of badgeObj, not of the clothes types: the background, type 0, is last, and the
  // others move down by one, so face1, type 3, is badgeObj[2].
  const std::array<bool, 7> flags = {user->clothesButtonBadge, user->headButtonBadge, user->face1ButtonBadge,
                                     user->face2ButtonBadge,   user->earButtonBadge,  user->neckButtonBadge,
                                     user->backgroundButtonBadge};
  // Only switches badges on; a flag that is false leaves its object as it is.
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] && badgeObj[i]) badgeObj[i]->SetActive(true);
}

void ShopMenu::Initialize() {
  gameObject().SetActive(true);
  if (NavigationBarManager* bar = NavigationBarManager::InScene(engine())) bar->Open(kHelpKey);
  if (charaChange) {
    // Set before CharaChangeInitialize, so that the call already finds the shop state.
    charaChange->displayState = CharaChange::DisplayState::shop;
    charaChange->CharaChangeInitialize();
  }
  // Creates the image only if neither this menu nor the controller holds one, so opening the shop
  // again does not stack a second.
  if (modelController && parentObj && !newModelImage && !modelController->NewModelImage())
    newModelImage = modelController->NewModelImageCreateRet(*parentObj, kModelSize, kModelSize, kModelPosition.x,
                                                            kModelPosition.y, kModelPosition.z);
  if (dressUpMode) dressUpMode->Init();
  if (selectShopItem) selectShopItem->Init();
  // The shop's camera view; a camera picture that ran when the shop was last left starts again.
  if (arMode) {
    arMode->SetCameraViewNumber(kShopCameraView);
    arMode->Init();
  }
  const UserStatusManager& status = UserStatusManager::Of(engine());
  // Background 0 means none is set. In that case, or when no sprite is found, the picture already
  // shown stays.
  if (status.character_background != 0 && shopBackGround && backGroundManager)
    if (SpritePtr sprite = backGroundManager->GetSettingSprite(status.character_background))
      shopBackGround->SetSprite(std::move(sprite));
  if (coinText) coinText->SetText(std::to_string(status.coin));
  if (totalPriceText) totalPriceText->SetText("0");
}

// A shop_flag of 0, or no user repository, opens the help; otherwise the companion speaks one of
// the voices in voiceFileNumber.
void ShopMenu::OnOpen() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (user && user->shop_flag != 0) {
    const int voice = voiceFileNumber[static_cast<std::size_t>(Random::Of(engine()).Range(0, 2))];
    PlayCharacterVoice(engine(), modelController.get(), UserStatusManager::Of(engine()).character_id, voice);
    return;
  }
  UIDialogManager::OpenInScene<HelpDialog>(engine(), {.key = std::string(kHelpKey), .num = kHelpPages});
}

// Asks first only when OnClickHomeBack returns true. The dialog does not close itself, so the No
// action closes it before leaving.
void ShopMenu::OnBack() {
  if (leaving_) return;
  if (charaChange && charaChange->OnClickHomeBack()) {
    UIDialogManager::OpenInScene<ShopCharaChangeDialog>(
        engine(), {.YesButton = WhileAlive(this, [this] { StartTask(OnClickYesButton(), "shop leave, new companion"); }),
                   .NoButton = WhileAlive(this, [this] {
                     CloseTopDialog(engine());
                     StartTask(OnClickBackButton(), "shop leave");
                   })});
  } else {
    StartTask(OnClickBackButton(), "shop leave");
  }
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
}

Task<void> ShopMenu::OnClickYesButton() {
  if (leaving_ || !charaChange) co_return;
  leaving_ = true;
  // Held across both awaits and written back after SetUserStatus, so the switch of companion
  // leaves character_clothes unchanged for the comparison in OnClickBackButton.
  const int clothes = UserStatusManager::Of(engine()).character_clothes;
  const bool posted = co_await charaChange->SetHomeCharacter();
  if (!posted) {
    // Without this reset a failed post would block every later attempt to leave.
    leaving_ = false;
    co_return;
  }
  co_await charaChange->SetUserStatus();
  UserStatusManager::Of(engine()).character_clothes = clothes;
  // OnClickBackButton returns at once while the flag is set, so it is released here and taken
  // again there.
  leaving_ = false;
  co_await OnClickBackButton();
}

Task<void> ShopMenu::OnClickBackButton() {
  if (leaving_) co_return;
  leaving_ = true;
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(MenuManager::kHubMenuName);
  // Read at this point, after OnClickYesButton has finished its status update, so the request is
  // for the companion now in force.
  const int companion = UserStatusManager::Of(engine()).character_id;
  if (getCharacterData) co_await getCharacterData->GetCharacterDataFromAPI(companion);
  if (modelController) modelController->NewModelImageDestroy();
  // Handles an image this menu still refers to after the controller has let go of its own.
  // Clearing the reference lets Initialize create a new one next time.
  if (modelController && !modelController->NewModelImage() && newModelImage) {
    newModelImage->Destroy();
    newModelImage = nullptr;
  }
  if (setShopItem) setShopItem->ShopItemClear();
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Needed only if a tap put an item the user had not looked at before into checkItemID.
  if (user && !user->checkItemID.empty() && selectShopItem) co_await selectShopItem->GetShopListFromAPI();
  const UserStatusManager& status = UserStatusManager::Of(engine());
  // Missing costume data counts as different here and below, so the model is then destroyed rather
  // than kept.
  const bool sameMain =
      getCharacterData && getCharacterData->costumeData && getCharacterData->costumeData->_clothes == status.character_clothes;
  const bool sameStatus = getCharacterData && getCharacterData->statusCostumeData &&
                          status.character_clothes == getCharacterData->statusCostumeData->_statusClothes;
  const bool sameCharacter = charaChange && charaChange->SelectCharaID() == status.character_id;
  if (selectShopItem) selectShopItem->ResetID();
  // The model survives only if all three match. With character_clothes 12, main clothes 12 and
  // status clothes 15, it is destroyed.
  if (modelController && !(sameMain && sameStatus && sameCharacter)) modelController->ModelDestroy();
  leaving_ = false;
}

void ShopMenu::OnHide() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (arMode && arMode->ARModePlay()) status.character_background != 0 ? arMode->ARModeEnd() : arMode->CloseCamera();
  if (!user) return;
  // Without charaChange the id is 0, for which CameraFlagOf gives false, so both selections below
  // are cleared.
  const int id = charaChange ? charaChange->SelectCharaID() : 0;
  // A camera background chosen in the shop but not saved for this character is dropped on hiding;
  // a saved one keeps its selection.
  if (!CameraFlagOf(user->mainAR_ON, id)) user->mainAR_Select = false;
  if (!CameraFlagOf(user->statusAR_ON, id)) user->statusAR_Select = false;
}

void ShopMenu::OnClickModel() {
  if (!modelController || !modelController->CheckDefaultMotion()) return;
  // The bound 3 is the size of kTapMotions, so the two have to change together.
  modelController->MotionChange(kTapMotions[static_cast<std::size_t>(Random::Of(engine()).Range(0, 3))]);
  modelController->StartTask(modelController->SetLipSync(), "shop model tap");
}

}  // namespace nk
