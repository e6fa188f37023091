/*
 * Keeps a new launch id only when it is all digits and otherwise clears any earlier one, so tag()
 * never returns unchecked text.
 */
#include "platform/device/LaunchTag.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace nk {

void LaunchTag::Set(std::string_view tag) {
  const bool digits = !tag.empty() && tag.size() <= 12 &&
                      std::all_of(tag.begin(), tag.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    Log::Warning("The launch tag is not a notification id; the app starts as if launched by hand");
    tag_.clear();
    return;
  }
  tag_ = std::string(tag);
}

}  // namespace nk
