// The feature screens of the home scene, each built by its own function from what the home
// scene shares: the menu manager and its screen, the dialog layer, the status header and the
// home model. The screens sit under the status header and the title bar.
#pragma once

#include "app/scenes/SceneKit.h"

namespace nk {

class MenuModelController;
class SetHeaderState;
class AlarmNotificationPort;

struct HomeScreenParts {
  MenuManager& menus;
  RectTransform& screen;
  UIDialogManager& dialogs;
  SetHeaderState& header;
  MenuModelController* model;
  AlarmNotificationPort* alarms;
};

namespace scenekit {

// "NoticeMenu" with its three tabs, lists and the receive-all button; "NoticeDialog" (the
// notice's page, its close button "NoticeDialogClose") and "PresentDialog" (its buttons
// "PresentDialogReceive" and "PresentDialogClose"). Rows are named "NoticeRow" and the
// tabs "NoticeTabHold", "NoticeTabOthers" and "NoticeTabPresent"; the receive-all button
// is "NoticeReceiveAll".
void AddNoticeScreen(const HomeScreenParts& home);
// "OptionMenu" (its buttons "OptionSettings", "OptionProfile", "OptionHelp", "OptionSupport",
// "OptionLinks", "OptionReview", "OptionCacheClear", "OptionTakeOver"), "SupportMenu"
// ("SupportRules", "SupportPolicy", "SupportRights", "SupportCredit", "SupportContact",
// "SupportBuyHistory"), "LinkMenu" ("RelatedLink1" ...), with "TermsDialog",
// "TakeOverInputDialog" and "CacheClearDialog";
// "SettingMenu" (its sliders "VoiceSlider", "SeSlider", "BgmSlider", the switches
// "AllNotification", "AlarmNotification" and "EventNotification", the arrows
// "TextSpeedSlower" and "TextSpeedFaster", the reset "SettingDefaultButton") with
// "SettingDefalutCheckDialog" ("SettingDefalutCheckDialogYes", "...No"); "BuyHistoryMenu"
// with its rows "BuyHistoryRow".
void AddOptionScreens(const HomeScreenParts& home);

}  // namespace scenekit
}  // namespace nk
