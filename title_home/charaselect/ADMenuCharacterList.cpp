#include "title_home/charaselect/ADMenuCharacterList.h"

#include "title_home/charaselect/ADMenuCharacterInfo.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void ADMenuCharacterList::OnClickCharacter(int index) {
  MenuManager* menus = MenuManager::Of(engine());
  if (!menus) return;
  menus->Transition(ADMenuCharacterInfo::kMenuName, ADMenuCharacterInfo::kTransition,
                    ADMenuCharacterInfo::ParamsFor(index, mode_ == CharacterPageMode::Choose));
}

}  // namespace nk
