// Asserts with a message. They stay on in every build: a broken invariant stops the app
// with a line that says which one, instead of corrupting state.
#pragma once

#include <string_view>

namespace nk {

[[noreturn]] void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line);

}  // namespace nk

#define NK_ASSERT(condition, message)                                           \
  do {                                                                          \
    if (!(condition)) ::nk::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)
