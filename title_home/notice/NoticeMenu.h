// The notice screen ("NoticeMenu" of the home scene): the operator's current notices, the
// other notices and the user's presents in three tabs, fetched afresh at each opening.
// The companion steps out of sight and says whether presents wait; the holding tab is
// chosen first. Nothing of the lists is kept after the screen hides.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/notice/NoticeContents.h"
#include "title_home/notice/NoticeListControl.h"
#include "title_home/notice/NoticeReplies.h"
#include "title_home/notice/PresentContents.h"
#include "title_home/notice/PresentInfoControl.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class MenuModelController;

class NoticeMenu final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "NoticeMenu";
  static constexpr int MENU_ID_HOLD = 1;
  static constexpr int MENU_ID_OTHERS = 2;
  static constexpr int MENU_ID_PRESENT = 3;
  static constexpr std::string_view kTitleKey = "notice";
  static constexpr std::string_view kTabSound = "SE_010";
  // The tabs' pictures in the catalog, by tab number.
  static constexpr std::array<std::string_view, 3> kTabOn = {"BtnTabON[BtnTabON_0]", "BtnTabON[BtnTabON_1]",
                                                             "BtnTabON[BtnTabON_2]"};
  static constexpr std::array<std::string_view, 3> kTabOff = {"BtnTabOFF[BtnTabOFF_0]", "BtnTabOFF[BtnTabOFF_1]",
                                                              "BtnTabOFF[BtnTabOFF_2]"};

  int _noticeMenu = 0;
  std::vector<std::shared_ptr<NoticeContents>> _holdingList;
  std::vector<std::shared_ptr<NoticeContents>> _othersList;
  std::vector<std::shared_ptr<PresentContents>> _presentList;

  Ref<GameObject> _holdMenu, _othersMenu, _presentMenu;
  Ref<MenuModelController> modelController;
  Ref<HoldingInfoControl> holdingInfo;
  Ref<OthersInfoControl> othersInfo;
  Ref<PresentInfoControl> presentInfo;
  Ref<Image> _holdBtn, _othersBtn, _presentBtn;
  Ref<Button> _receiveBtn;
  Ref<GameObject> _newPresentIcon;
  Color tabButtonTextColorOn{1, 1, 1, 1};
  Color tabButtonTextColorOff{0.6f, 0.42f, 0.32f, 1};

  NoticeMenu();

  void OnOpen() override;
  void OnHide() override;

  void OnHoldBtnClick() { SelectTab(0); }
  void OnOthersBtnClick() { SelectTab(1); }
  void OnPresentBtnClick() { SelectTab(2); }

  // The voice by presents: "vo_" + the companion's two-digit id + "_2011" when the reply
  // held a present, "_2010" otherwise.
  static std::string VoiceName(int characterId, bool presents);

 protected:
  void InitializeScreen() override;

 private:
  void SelectTab(int tab);
  Task<void> LoadTabSprite(Ref<Image> image, std::string address, std::uint64_t selection);
  Task<void> GetNotice();
  void ShowNotices(NoticeLists lists);

  // Moves on with each tab choice, so a tab picture asked for an earlier choice is not shown.
  std::uint64_t selection_ = 0;
};

}  // namespace nk
