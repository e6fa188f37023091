// The OK button of the birthday dialogs: off when the dialog first shows, then on exactly
// while the date input holds both a month and a day. While off it shows as paper, its label grey.
#pragma once

namespace nk {

class Button;
class Component;
class InputDate;

// Sets the button off and has every change of the date set it, while owner lives.
void BindBirthdayOkButton(InputDate& date, Button& okButton, const Component& owner);

}  // namespace nk
