// The dress-up shop ("ShopMenu" of the home scene): the companion's two costume sets and the
// item list are fetched before it shows; the character stands large in the middle as a
// second picture of the home model, with the selector in its shop state, the try-on and the
// purchase. The first visit opens the help, later ones a greeting. Leaving goes home while
// the companion's sets are loaded again, the list is cleared, the looked-at items are
// reported and the model is kept only when it still shows the companion as saved; with
// another character chosen the user is asked first whether it becomes the companion.
#pragma once

#include <array>
#include <string_view>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/menu/Menu.h"

namespace nk {

class BackGroundManager;
class CameraBackgroundPort;
class CharaChange;
class DressUpModeChange;
class GetCharacterData;
class MenuModelController;
class SelectShopItem;
class SetShopItem;

class ShopMenu final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "ShopMenu";
  static constexpr const char* kHelpKey = "dress_up_and_shop";
  static constexpr int kHelpPages = 2;
  // The extra picture of the model while the shop is open.
  static constexpr float kModelSize = 1508;
  static constexpr Vec3 kModelPosition{-236, 615, 0};

  Ref<MenuModelController> modelController;
  Ref<GameObject> parentObj;
  Ref<GetCharacterData> getCharacterData;
  Ref<SetShopItem> setShopItem;
  Ref<DressUpModeChange> dressUpMode;
  Ref<BackGroundManager> backGroundManager;
  Ref<Image> shopBackGround;
  Ref<SelectShopItem> selectShopItem;
  Ref<CameraBackgroundPort> arMode;
  Ref<CharaChange> charaChange;
  Ref<Text> coinText;
  Ref<Text> totalPriceText;
  // 0 outfit, 1 head, 2 face 1, 3 face 2, 4 ear, 5 neck, 6 background.
  std::array<Ref<GameObject>, 7> badgeObj;
  std::array<int, 2> voiceFileNumber = {2013, 2014};
  Ref<GameObject> newModelImage;

  Task<void> InitializeAsync() override;
  void Initialize() override;
  void OnOpen() override;
  void OnHide() override;

  // The back button.
  void OnBack();
  Task<void> OnClickBackButton();
  Task<void> OnClickYesButton();
  void BadgeDisplay();
  void OnClickModel();

 private:
  // A leave on its way: the back button does nothing more until it has gone.
  bool leaving_ = false;
};

}  // namespace nk
