// Which addresses the transport may reach: any https:// URL, and plain http:// only on the
// loopback host (127.0.0.1 or localhost), for tests and the local demo server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nk {

enum class UrlVerdict { Allowed, Refused };

// Judges the URL as libcurl parses it, so that what is checked is what is fetched.
UrlVerdict CheckUrl(std::string_view url);

// The same parser for what pages link to: reference resolved against the absolute http(s)
// base (a relative path, a query, a fragment, or a whole address of its own), normalised.
// None when either cannot be read or the result is not http(s) with a host (mailto:,
// javascript:, a base of another scheme).
std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference);
// The host in lower case; empty when the address cannot be read.
std::string UrlHost(std::string_view url);
// The address without its query and fragment, for log lines: queries can carry ids.
std::string UrlForLog(std::string_view url);

}  // namespace nk
