// Which addresses the transport may reach: any https:// URL, and plain http:// only on the
// loopback host (127.0.0.1 or localhost), for tests and the local demo server.
#pragma once

#include <string_view>

namespace nk {

enum class UrlVerdict { Allowed, Refused };

// Judges the URL as libcurl parses it, so that what is checked is what is fetched.
UrlVerdict CheckUrl(std::string_view url);

}  // namespace nk
