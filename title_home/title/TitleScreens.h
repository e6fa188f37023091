// The look of the title scene's two screens.
#pragma once

namespace nk {

class MenuManager;
class RectTransform;

// "Logo": the studio's and the production's logos one after the other over warm paper,
// "LogoTouch" (a finger shortens a logo's wait) and the fader; its background
// "LogoBackground".
void AddLogoScreen(MenuManager& menus, RectTransform& canvas);
// "Title": the app's name, "tap to start" and the small print ("AppVer", "UserID") over the
// evening sky; a tap on "TitleTapArea" starts the sequence, "TitleMenuButton" opens the menu.
void AddTitleScreen(MenuManager& menus, RectTransform& canvas);

}  // namespace nk
