// The screens of the options' help and of the profile, as the home scene holds them: each
// builder makes the named objects its menu expects and wires them.
#pragma once

#include <vector>

#include "app/scenes/SceneKit.h"
#include "title_home/help/HelpItemData.h"
#include "title_home/help/HelpMenuManager.h"

namespace nk::scenekit {

// The help menu's topics and their pages, in the order the list shows them.
const std::vector<HelpItemData>& HelpTopics();

// "HelpMenu": the list of topics under the title bar; a topic's row "HelpItem_<key>" with its
// title "HelpItemTitle", folding out the buttons "HelpDetail_<key>" of its pages.
HelpMenuManager& AddHelpMenu(MenuManager& manager, RectTransform& canvas);

}  // namespace nk::scenekit
