// A button that can be off for a while (an arrow at the end of the pages, a close that
// waits for the server): off, it takes no click and shows faded. A picture alone fades
// through a canvas group on its object (added when it has none); a labelled button fades its
// plate and keeps its label readable (ButtonOffLook).
#pragma once

#include "platform/canvas/Button.h"

namespace nk {

inline constexpr float kButtonOffAlpha = 0.35f;

void SetButtonEnabled(Button& button, bool enabled);

}  // namespace nk
