#include "ui/list/UITab.h"

#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"

namespace nk {

void UITab::SetButtonTextColor(Color color) const {
  if (!button) return;
  // A text switched off itself is left alone; one that is hidden only with its screen (a tab
  // selected while the screen is being prepared) is coloured too.
  for (Text* text : button->gameObject().GetComponentsInChildren<Text>(Inactive::Include))
    if (text->gameObject().activeSelf()) text->SetColor(color);
}

}  // namespace nk
