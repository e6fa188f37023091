/*
 * Sets the button's interactable flag, then picks the fade by whether a Text lies in its
 * hierarchy, hidden ones included. A missing helper component is added on first use and found
 * again by later calls.
 */
#include "ui/widgets/ButtonEnabled.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "ui/widgets/ButtonOffLook.h"

namespace nk {

void SetButtonEnabled(Button& button, bool enabled) {
  button.SetInteractable(enabled);
  if (Text* label = button.gameObject().GetComponentInChildren<Text>(Inactive::Include)) {
    ButtonOffLook* look = button.GetComponent<ButtonOffLook>();
    if (!look) look = &button.gameObject().AddComponent<ButtonOffLook>();
    look->Show(button, *label, !enabled);
    return;
  }
  CanvasGroup* group = button.GetComponent<CanvasGroup>();
  if (!group) group = &button.gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(enabled ? 1 : kButtonOffAlpha);
}

}  // namespace nk
