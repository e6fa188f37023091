#include "ui/list/UITab.h"

#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"

namespace nk {

void UITab::SetButtonTextColor(Color color) const {
  if (!button) return;
  for (Text* text : button->gameObject().GetComponentsInChildren<Text>(Inactive::Skip)) text->SetColor(color);
}

}  // namespace nk
