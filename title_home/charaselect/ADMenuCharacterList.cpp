/*
 * Turns a tap on a list entry into a change of menu, handing over its index and mode; without a
 * menu manager, nothing happens.
 */
#include "title_home/charaselect/ADMenuCharacterList.h"

#include "title_home/charaselect/ADMenuCharacterInfo.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void ADMenuCharacterList::OnClickCharacter(int index) {
  MenuManager* menus = MenuManager::InScene(engine());
  if (!menus) return;
  menus->Transition<ADMenuCharacterInfo, MenuTransitionContentFade>(
      {.index = index, .isNext = mode_ == CharacterPageMode::Choose});
}

}  // namespace nk
