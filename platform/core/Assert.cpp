#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace nk {

void AssertFailed(std::string_view condition, std::string_view message, std::source_location where) {
  std::fprintf(stderr, "%s:%u: assertion '%.*s' failed: %.*s\n", where.file_name(), where.line(),
               static_cast<int>(condition.size()), condition.data(), static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace nk
