// The memory menu ("MemoryMenu" of the home scene): the user rereads stories. Three tabs —
// the stories of one character, the common stories and the album of stills; the companion
// greets the user as it opens. Badges point at new stories: on the individual tab (the
// chosen character), the common tab and the character button (another character). Leaving
// with another character chosen asks whether it becomes the companion.
#pragma once

#include <array>
#include <string_view>

#include "characters/HomeTalkPorts.h"
#include "characters/MenuModelController.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/menu/Menu.h"

namespace nk {

class AlbumMenuManager;
class CommonnessScenarioMenuManager;
class IndividualScenarioMenuManager;
class StorySelectorPort;

class MemoryMenu final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "MemoryMenu";
  static constexpr std::string_view kTitleKey = "story_still";
  static constexpr const char* kTabSound = "SE_010";
  enum class Memory { CommonnessScenarioMenu = 0, IndividualScenarioMenu = 1, AlbumMenu = 2 };
  static constexpr Color textColorTabOn{1, 1, 1, 1};
  static constexpr Color textColorTabOff{170 / 255.0f, 225 / 255.0f, 223 / 255.0f, 1};

  Memory _memory = Memory::IndividualScenarioMenu;
  Ref<TalkBoxPort> _advTalkManager;
  Ref<IndividualScenarioMenuManager> _individualScenarioMenuManager;
  Ref<CommonnessScenarioMenuManager> _commonnessScenarioMenuManager;
  Ref<AlbumMenuManager> _albumMenuManager;
  // Tab 0 individual, 1 common, 2 album.
  std::array<Ref<Image>, 3> tabButton;
  std::array<Ref<Text>, 3> tabText;
  Ref<GameObject> _individualObj, _commonObj, _albumObj;
  Ref<StorySelectorPort> charaChange;
  Ref<MenuModelController> modelController;
  Ref<GameObject> individualBadge, commonnessBadge, charaChangeButtonBadge;
  // The companion's costume when the menu opened.
  int defaultClothesID = 0, defaultHeadAccessaryID = 0, defaultFace1AccessaryID = 0, defaultFace2AccessaryID = 0,
      defaultEarAccessaryID = 0, defaultNeckAccessaryID = 0;

  Task<void> InitializeAsync() override;
  Task<void> InitializeCoroutine() override;
  void Initialize() override;
  void OnActive() override;
  void OnHide() override;

  void OpenIndividualMenu() { OpenTab(Memory::IndividualScenarioMenu); }
  void OpenCommonnessMenu() { OpenTab(Memory::CommonnessScenarioMenu); }
  void OpenAlbumMenu() { OpenTab(Memory::AlbumMenu); }
  void OnClickCharaChangeButton();
  void OnBack();
  Task<void> OnClickYesButton();
  void OnClickNoButton();
  // The badge check of one opening.
  void CheckBadges();

 private:
  static int TabNumber(Memory memory);
  void OpenTab(Memory memory);
  void DrawTabs();
  void DestroyShown();
  void LeaveToHome();
};

}  // namespace nk
