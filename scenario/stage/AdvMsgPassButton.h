// The message window's page-pass button: a tap on it turns the page for the story player.
#pragma once

#include "scenario/stage/AdvTouchButton.h"

namespace nk {

class AdvMsgPassButton final : public AdvTouchButton {};

}  // namespace nk
