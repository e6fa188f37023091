// The style every page starts from (litehtml has none of its own): a phone browser's
// defaults for the elements our pages use, in the app's Japanese face, with line spacing
// and colours that read well in a dialog.
#pragma once

#include <string_view>

namespace nk {

std::string_view MasterStyleSheet();

}  // namespace nk
