// How a labelled button looks while it is off: its plate faded far, its label only a shade,
// so that the label still reads on the paper behind (4.5:1). The colours it had on are kept
// here, so they come back when it is on again.
#pragma once

#include <optional>

#include "platform/canvas/Button.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class Text;

class ButtonOffLook final : public Cloneable<ButtonOffLook> {
 public:
  static constexpr float kPlateAlpha = 0.35f;
  static constexpr float kLabelAlpha = 0.75f;

  void Show(Button& button, Text& label, bool off);

 private:
  std::optional<Color> plateOn_;
  std::optional<Color> labelOn_;
};

}  // namespace nk
