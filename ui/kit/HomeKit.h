// The parts of the home scene's screens: the status header at the top of the safe area,
// the title bar of the feature screens, the two side drawers over their overlay, and the
// banner strip. Each builder makes the named objects its part's components expect and wires
// them; the home screen and the demo scene build from them.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/SceneKit.h"
#include "ui/banner/BannerScroll.h"
#include "ui/header/SetHeaderState.h"
#include "ui/navigation/NavigationBarManager.h"
#include "ui/widgets/FullScreenControl.h"
#include "ui/widgets/MenuDrag.h"

namespace nk::kit {

inline constexpr Picture kHeaderPlatePicture{"Sprite/Header/header_back", {60, 60, 60, 60}};
inline constexpr Picture kLevelBadgePicture{"Sprite/Header/level_badge", {}};
inline constexpr Picture kGaugeBackPicture{"Sprite/Header/gauge_back", {16, 0, 16, 0}};
inline constexpr Picture kGaugeFillPicture{"Sprite/Header/gauge_fill", {16, 0, 16, 0}};
inline constexpr Picture kHeartPicture{"Sprite/Header/heart", {}};
inline constexpr Picture kCoinPicture{"Sprite/Header/coin", {}};
inline constexpr Picture kSparklePicture{"Sprite/Header/sparkle", {}};
inline constexpr Picture kLevelUpPicture{"Sprite/Header/level_up", {}};
inline constexpr Picture kNavigationBarPicture{"Sprite/Navigation/nav_bar", {64, 64, 64, 64}};
inline constexpr Picture kBackPicture{"Sprite/Navigation/back", {}};
inline constexpr Picture kHelpPicture{"Sprite/Navigation/help", {}};
inline constexpr Picture kDrawerPanelPicture{"Sprite/Drawer/drawer_panel", {72, 72, 72, 72}};
inline constexpr Picture kMenuHandlePicture{"Sprite/Drawer/handle_menu", {}};
inline constexpr Picture kToolsHandlePicture{"Sprite/Drawer/handle_tools", {}};
inline constexpr Picture kArrowLeftPicture{"Sprite/Banner/arrow_left", {}};
inline constexpr Picture kArrowRightPicture{"Sprite/Banner/arrow_right", {}};
inline constexpr Picture kDotPicture{"Sprite/Banner/dot", {}};
inline constexpr Picture kBadgePicture{"Sprite/Home/badge", {}};

// The colours the header's gauges are tinted with.
inline constexpr Color kExpColour{1, 0.62f, 0.3f, 1};
inline constexpr Color kIntimacyColour{0.96f, 0.45f, 0.6f, 1};

// A label that takes no touch, aligned and tinted.
Text& AddText(RectTransform& parent, std::string name, std::string text, Vec2 position, int fontSize, float width,
              TextAnchor alignment, Color colour);

// A red dot at at on a button, hidden until its badge state shows it; named after the button
// ("ShopButtonBadge").
GameObject& AddBadge(RectTransform& on, Vec2 at);

// A root under the canvas that keeps its contents below the safe area's top inset
// ("StatusHeaderRoot"), holding the plate "StatusHeader" with the level, the experience
// gauge and its percentage, the intimacy level with its five segments, the coins, the three
// count-up glints and the level-up ribbon.
SetHeaderState& AddStatusHeader(RectTransform& canvas);

// The title bar of the feature screens, hidden until a screen opens it: "NavigationBar"
// (the manager) with its bar "NavigationBarBody", the title "NavigationBarTitle" and the
// buttons "NavigationBarBack" and "NavigationBarHelp". It hangs below the status header.
NavigationBarManager& AddNavigationBar(RectTransform& canvas);

// The two side drawers of the home screen over the overlay "DrawerOverlay", all under
// parent: "LeftDrawer" (the daily tools, with its handle "LeftDrawerHandle") and
// "RightDrawer" (the menu, "RightDrawerHandle"), each with a column of buttons named by
// the drawer and the item ("RightDrawerItem0", ...), for the screen to wire. Their layer
// "Drawers" is a canvas of its own that, while a drawer is out, is drawn and hit at
// kDrawerFrontOrder: over the talk box (50), under the level-up panel, the stories and the
// dialogs. Closed, the handles stay in their place in the screen (under the tutorial's dim).
inline constexpr int kDrawerFrontOrder = 55;
struct Drawers {
  MenuDrag& left;
  MenuDrag& right;
  std::vector<Button*> leftItems;
  std::vector<Button*> rightItems;
};
Drawers AddDrawers(RectTransform& parent, FullScreenControl* controls, const std::vector<std::string>& leftItems,
                   const std::vector<std::string>& rightItems);

// The banner strip of the carousel of displayScene at position: the view "BannerView" with
// the strip "BannerStrip" (pages "Banner0", ...), the dots and the arrows "BannerLeft" and
// "BannerRight". Pages are 880 units wide.
BannerScroll& AddBannerStrip(RectTransform& parent, std::string displayScene, Vec2 position);

}  // namespace nk::kit
