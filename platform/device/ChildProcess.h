// Starting a helper program of the desktop (an opener, a notifier) with its arguments as
// they are, never through a shell, without waiting for it: it is reaped whenever it ends.
#pragma once

#include <string>
#include <vector>

namespace nk {

// argv[0] is the program: a path, or a name looked up on the PATH. Empty when it started,
// else why it could not.
std::string StartDetached(std::vector<std::string> argv);

}  // namespace nk
