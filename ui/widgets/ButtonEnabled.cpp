#include "ui/widgets/ButtonEnabled.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/GameObject.h"

namespace nk {

void SetButtonEnabled(Button& button, bool enabled) {
  button.SetInteractable(enabled);
  CanvasGroup* group = button.GetComponent<CanvasGroup>();
  if (!group) group = &button.gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(enabled ? 1 : kButtonOffAlpha);
}

}  // namespace nk
