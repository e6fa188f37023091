#include "title_home/firstrun/BirthdayOkButton.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "ui/picker/InputDate.h"

namespace nk {
namespace {

constexpr float kOffAlpha = 0.45f;

void Switch(Button& button, bool on) {
  button.SetInteractable(on);
  CanvasGroup* look = button.gameObject().GetComponent<CanvasGroup>();
  if (!look) look = &button.gameObject().AddComponent<CanvasGroup>();
  look->SetAlpha(on ? 1.0f : kOffAlpha);
}

}  // namespace

void BindBirthdayOkButton(InputDate& date, Button& okButton, const Component& owner) {
  Switch(okButton, false);
  date.onValueChanged.AddListener(WhileAlive(&owner, [button = Ref<Button>(&okButton)](int month, int day) {
    if (button) Switch(*button, month != 0 && day != 0);
  }));
}

}  // namespace nk
