// The look of the feature help: the help menu with its topics, and the help dialog with the
// pages of a feature.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "title_home/help/HelpItemData.h"
#include "title_home/help/HelpMenuManager.h"
#include "title_home/help/MenuHelpDialog.h"
#include "title_home/home/HomeScreenParts.h"

namespace nk {

// The pages' frame inside the help dialog: every help picture is drawn at this size.
inline constexpr Vec2 kHelpPageSize{840, 1180};

// The help menu's topics and their pages, in the order the list shows them.
const std::vector<HelpItemData>& HelpTopics();

// "HelpMenu": the list of topics under the title bar; a topic's row "HelpItem_<key>" with its
// title "HelpItemTitle", folding out the buttons "HelpDetail_<key>" of its pages.
HelpMenuManager& AddHelpMenu(MenuManager& manager, RectTransform& canvas);
// The help menu over the home.
void AddHelpScreen(const HomeScreenParts& home);

// "MenuHelpDialog": the title, the pages' window with its strip, the page number, the
// arrows "MenuHelpDialogLeft" and "MenuHelpDialogRight" and the close "MenuHelpDialogClose".
MenuHelpDialog& AddMenuHelpDialog(UIDialogManager& dialogs);

}  // namespace nk
