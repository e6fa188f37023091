// The title bar of the support and links screens, which slide back to "OptionMenu".
#pragma once

#include <string_view>

#include "platform/core/Task.h"

namespace nk {

class Engine;

// When the key is there: the title, back to "OptionMenu" with "SlideOut", no help button.
// Without it the bar keeps what it showed.
Task<void> SetUpSubMenuBar(Engine& engine, std::string_view key);

}  // namespace nk
