// The look of the companions' pages of the download scene: the list of the first choice
// ("FirstCharacterSelect"), the list to look at them ("CharacterSelect") and a companion's
// page ("CharacterInfo"), over a background of their own, with the world object and the
// camera that show the page's model. Entries are named "FirstCharacterSelectEntry1" to
// "...5" and "CharacterSelectEntry1" to "...5"; the page's controls "CharacterInfoLeft",
// "CharacterInfoRight", "CharacterInfoBack", "CharacterInfoModel" (the tap on the model)
// and "CharacterInfoOK".
#pragma once

namespace nk {

class MenuManager;
class RectTransform;
class Scene;

void AddCharacterPages(Scene& scene, MenuManager& menus, RectTransform& screen);

}  // namespace nk
