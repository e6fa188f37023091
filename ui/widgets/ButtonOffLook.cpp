/*
 * Derives the faded colours from saved ones and puts those back when the button is on.
 */
#include "ui/widgets/ButtonOffLook.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Text.h"

namespace nk {
namespace {

Color Faded(Color colour, float alpha) {
  colour.a *= alpha;
  return colour;
}

}  // namespace

void ButtonOffLook::Show(Button& button, Text& label, bool off) {
  Graphic* plate = button.targetGraphic.get();
  if (off) {
    // Saved on the first off only: alpha 1 fades to 0.75, and a repeated off gives 0.75 again, not
    // 0.5625.
    if (!labelOn_) labelOn_ = label.color();
    label.SetColor(Faded(*labelOn_, kLabelAlpha));
    if (plate && !plateOn_) plateOn_ = plate->color();
    if (plate) plate->SetColor(Faded(*plateOn_, kPlateAlpha));
    return;
  }
  if (labelOn_) label.SetColor(*labelOn_);
  if (plate && plateOn_) plate->SetColor(*plateOn_);
  labelOn_.reset();
  plateOn_.reset();
}

}  // namespace nk
