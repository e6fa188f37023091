// Opens a dialog of the scene by name unless it is open already: the bath's dialogs can be
// asked for again (a timer that ends while its dialog still shows, a return from the
// background) and must then not stack a second copy.
#pragma once

#include <string_view>

namespace nk {

class Engine;

void OpenOnce(Engine& engine, std::string_view dialogName);

}  // namespace nk
