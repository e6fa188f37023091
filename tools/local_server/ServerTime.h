// The server's clock text: "yyyy-MM-dd HH:mm:ss" in Japan time (UTC+9), whatever the
// machine's zone.
#pragma once

#include <cstdint>
#include <string>

namespace nk::localserver {

std::string FormatServerTime(std::int64_t unixSeconds);

}  // namespace nk::localserver
