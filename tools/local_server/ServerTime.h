// The server's clock text: "yyyy-MM-dd HH:mm:ss" in Japan time (UTC+9), whatever the
// machine's zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nk::localserver {

std::string FormatServerTime(std::int64_t unixSeconds);
// The Unix seconds of a text FormatServerTime wrote; none for any other text.
std::optional<std::int64_t> ParseServerTime(std::string_view text);

}  // namespace nk::localserver
