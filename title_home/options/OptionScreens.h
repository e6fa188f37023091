// The look of the option hub and the screens it leads to, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "OptionMenu": its buttons "OptionSettings", "OptionProfile", "OptionHelp", "OptionSupport",
// "OptionLinks", "OptionReview", "OptionCacheClear" and "OptionTakeOver", with
// "TakeOverInputDialog" and "CacheClearDialog".
void AddOptionScreen(const HomeScreenParts& home);
// "SettingMenu": its sliders "VoiceSlider", "SeSlider", "BgmSlider", the switches
// "AllNotification", "AlarmNotification" and "EventNotification", the arrows
// "TextSpeedSlower" and "TextSpeedFaster", the reset "SettingDefaultButton", with
// "SettingDefalutCheckDialog" ("SettingDefalutCheckDialogYes", "...No").
void AddSettingsScreen(const HomeScreenParts& home);
// "SupportMenu": "SupportRules", "SupportPolicy", "SupportRights", "SupportCredit",
// "SupportContact", "SupportBuyHistory", with "TermsDialog".
void AddSupportScreen(const HomeScreenParts& home);
// "LinkMenu": the product's pages in the browser, "RelatedLink1" ...
void AddLinksScreen(const HomeScreenParts& home);

}  // namespace nk
