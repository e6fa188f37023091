#include "title_home/firstrun/BirthdayOkButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Component.h"
#include "ui/picker/InputDate.h"

namespace nk {

void BindBirthdayOkButton(InputDate& date, Button& okButton, const Component& owner) {
  okButton.SetInteractable(false);
  date.onValueChanged.AddListener(WhileAlive(&owner, [button = Ref<Button>(&okButton)](int month, int day) {
    if (button) button->SetInteractable(month != 0 && day != 0);
  }));
}

}  // namespace nk
