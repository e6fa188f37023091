#include "title_home/firstrun/BirthdayOkButton.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "ui/kit/Theme.h"
#include "ui/picker/InputDate.h"

namespace nk {
namespace {

// The button's look while on, kept to come back to.
struct Look {
  Ref<Image> plate;
  Color plateOn;
  Ref<Text> label;
  Color labelOn;
};

Look LookOf(Button& button) {
  Look look;
  look.plate = dynamic_cast<Image*>(button.targetGraphic.get());
  if (look.plate) look.plateOn = look.plate->color();
  if (GameObject* text = button.gameObject().Find("Text")) look.label = text->GetComponent<Text>();
  if (look.label) look.labelOn = look.label->color();
  return look;
}

// Off, the plate is the dialog's paper and the label the grey of an empty field: plainly
// not to be pressed yet, and still read.
void Switch(Button& button, const Look& look, bool on) {
  button.SetInteractable(on);
  if (look.plate) look.plate->SetColor(on ? look.plateOn : kit::kDialogColour);
  if (look.label) look.label->SetColor(on ? look.labelOn : kit::kPlaceholderInk);
}

}  // namespace

void BindBirthdayOkButton(InputDate& date, Button& okButton, const Component& owner) {
  const Look look = LookOf(okButton);
  Switch(okButton, look, false);
  date.onValueChanged.AddListener(WhileAlive(&owner, [button = Ref<Button>(&okButton), look](int month, int day) {
    if (button) Switch(*button, look, month != 0 && day != 0);
  }));
}

}  // namespace nk
