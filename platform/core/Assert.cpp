/*
 * Prints the place, condition and message to stderr, then aborts; the views are printed by length,
 * as they need not be null-terminated.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace nk {

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion '%.*s' failed: %.*s\n", file, line, static_cast<int>(condition.size()),
               condition.data(), static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace nk
