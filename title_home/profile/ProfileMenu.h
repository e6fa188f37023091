// "ProfileMenu" of the home scene: the user's profile in two tabs, the edit tab ("edit")
// and the share tab, beside a large second picture of the home model. Each opening reads
// the profile from the server first; leaving it removes the picture, puts the model off
// screen and sends what the edit tab still holds. A tap on the picture plays the
// companion's profile voice while the model rests; the share button captures the screen
// laid into the share frame for the share dialog. The back button stops the voices and
// returns to the options.
#pragma once

#include <string_view>

#include "characters/MenuModelController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/home/HomeScreenPorts.h"
#include "title_home/share/SocialPostDialog.h"
#include "ui/list/UITabGroup.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class ProfileMenu final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "ProfileMenu";
  static constexpr std::string_view SHARE_FILENAME = "share.png";
  static constexpr std::string_view kTitleKey = "profile";
  static constexpr std::string_view kEditTab = "edit";
  // The large picture: its size and place under parentObj.
  static constexpr float kImageSize = 1508;
  static constexpr Vec3 kImageAt{-236, 615, 0};
  static constexpr int kTapMotion = 7;

  Ref<UITabGroup> tabGroup;
  Ref<MenuModelController> modelController;
  Ref<GameObject> parentObj;
  Ref<SocialPostDialog> m_socialPostDialog;
  Ref<HomeCharaSelectorPort> charaChange;
  Ref<GameObject> newModelImage;

  ProfileMenu();

  void OnOpen() override {}
  void OnHide() override;

  void OnSnsShareButton();
  void OnClickCharcter();
  void DestroyNewImage();
  // The voice of the tap on the companion with that id: "vo_" + the id in two digits + "_2021".
  static std::string TapVoice(int characterId);

 protected:
  // The profile as the server has it, before the bar is set up.
  Task<void> PrepareAsync() override;
  void InitializeScreen() override;
  // Stops the voices and takes the picture away.
  void OnBack() override;
};

}  // namespace nk
