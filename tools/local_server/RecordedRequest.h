// An API request as the server received it, for tests to look at. Held in memory only,
// never logged or saved (bodies hold passwords and tokens).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nk::localserver {

struct RecordedRequest {
  std::string method;
  std::string path;
  // "login.php", ...
  std::string endpoint;
  // As received, in order; the server's own bookkeeping entries are left out.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first value of a header (names compare without case), or nothing.
  const std::string* Header(std::string_view name) const;
};

}  // namespace nk::localserver
