// The message window's hide button: a tap on it hides the window for the story player, so
// the picture behind can be seen.
#pragma once

#include "scenario/stage/AdvTouchButton.h"

namespace nk {

class AdvHideButton final : public AdvTouchButton {};

}  // namespace nk
