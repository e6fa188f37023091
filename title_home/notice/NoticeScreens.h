// The look of the notice screen, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "NoticeMenu" with its three tabs, lists and the receive-all button; "NoticeDialog" (the
// notice's page, its close button "NoticeDialogClose") and "PresentDialog" (its buttons
// "PresentDialogReceive" and "PresentDialogClose"). Rows are named "NoticeRow" and the
// tabs "NoticeTabHold", "NoticeTabOthers" and "NoticeTabPresent"; the receive-all button
// is "NoticeReceiveAll".
void AddNoticeScreen(const HomeScreenParts& home);

}  // namespace nk
