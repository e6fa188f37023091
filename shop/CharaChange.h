// The five-character selector that the home, shop, memory and profile screens share: the
// character chosen in it, the screen that shows it, each character's intimacy level on its
// button and a badge on each other character with an unlocked story not yet read. On the
// home screen a choice changes the companion at once: the choice is posted, the user status
// read again, the model changed and the new companion greets the user. In the shop the
// chosen character is shown with its own costumes (after asking, when a try-on would be
// lost); in the memory screen its model and stories are shown; either becomes the
// companion only when the user confirms on leaving. In the profile a choice becomes the
// favourite through the profile's card. The status header shows the intimacy of the chosen
// character.
#pragma once

#include <array>
#include <functional>

#include "characters/CharaCommunication.h"
#include "characters/HomeTalkPorts.h"
#include "characters/MenuModelController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "shop/BackGroundManager.h"
#include "shop/StoryShelfPort.h"
#include "title_home/home/HomeScreenPorts.h"
#include "title_home/profile/ProfileTabShare.h"
#include "ui/header/SetHeaderState.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {

class DressUpModeChange;
class GetCharacterData;
class SelectShopItem;
class SetShopItem;

class CharaChange final : public HomeCharaSelectorPort {
 public:
  using DisplayState = CharaDisplayState;
  static constexpr int SELECT_CHARA_MAX = 5;

  // Slot i belongs to the character with id i + 1.
  std::array<Ref<Button>, SELECT_CHARA_MAX> selectButton;
  std::array<Ref<Text>, SELECT_CHARA_MAX> intimacyText;
  std::array<Ref<GameObject>, SELECT_CHARA_MAX> scenarioBadge;
  std::array<int, SELECT_CHARA_MAX> intimacyLevel{};
  int selectCharaID = 0;
  // The character shown before the pending choice.
  int oldCharaID = 0;
  // Written by the screen that shows the selector.
  DisplayState displayState = DisplayState::home;

  // Set in the scene.
  Ref<MenuModelController> menuModelController;
  Ref<CharaCommunication> charaCommunication;
  Ref<SetHeaderState> setHeaderState;
  Ref<TalkBoxPort> talkManager;
  Ref<MenuDrag> menuDrag;
  Ref<Image> backGround;
  Ref<BackGroundManager> backGroundManager;
  Ref<CameraBackgroundPort> arMode;
  Ref<ProfileTabShare> _profileTabShare;
  // The memory menu's list of the character decided on (its individual tab).
  std::function<void(int)> onMemoryChoice;
  Ref<GetCharacterData> getCharacterData;
  Ref<SetShopItem> setShopItem;
  Ref<SelectShopItem> selectShopItem;
  Ref<DressUpModeChange> modeChange;
  // The story catalogue, for the new-story badges.
  Ref<StoryShelfPort> storyShelf;

  int SelectCharaID() const override { return selectCharaID; }
  int OldSelectCharaID() const { return oldCharaID; }
  void SetDisplayState(CharaDisplayState state) override { displayState = state; }

  void CharaChangeInitialize() override;
  void OpenSelectDialog(const std::string& header) override;
  // Each character's level from its intimacy, into its label; kept while the intimacy
  // table is not loaded, and for a character the intimacy list does not reach.
  void GetCharaIntimacyLevel();
  // A negative index reads as the first; one past the last reads as level 0.
  int GetSelectCharacterIntimacyLevel(int index) const;
  // Lights the badge of every other character with a story it may read and has not.
  void OpenScenerioScene();
  void OnClickSelectButton(int charaID);
  // The decide button: carries out the choice for the screen that shows the selector.
  void OnClickSelectClose();
  bool OnClickHomeBack() const;
  // After the selector's dialog closed in the shop: shows the chosen character, asking
  // first when a try-on is pending.
  void OpenShopResetDialog();
  Task<void> ShopCharaChange();
  // False when the request ended without the server's answer: the choice goes no further.
  Task<bool> SetHomeCharacter();
  Task<void> SetUserStatus();
  void TalkEnd();

 private:
  Task<void> DecideAtHome();
  Task<void> DecideInProfile();
  void DecideInMemory();
  Task<void> ShowInMemory(int id);
  void WearAccessoriesOf(int head, int face1, int face2, int ear, int neck);
  void SetButtons(int disabledId);

  // A decision on its way: the decide button does nothing until it has ended.
  bool deciding_ = false;
};

}  // namespace nk
