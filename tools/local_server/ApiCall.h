// What an endpoint handler is given: the decoded request object, the server's state (inside
// the request's one transaction, under the server's lock) and, once the token has been
// checked, a copy of the caller's account, which is written back when the handler changed it.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/local_server/Account.h"
#include "tools/local_server/ServerState.h"

namespace nk::localserver {

struct ApiCall {
  // "login.php", ...
  std::string endpoint;
  const nlohmann::ordered_json& request;
  ServerState& state;
  // Set when the endpoint's token rule found a good token.
  Account* account = nullptr;
  // Unix seconds.
  std::int64_t now = 0;
  // "yyyy-MM-dd HH:mm:ss" of now.
  std::string nowText;
};

}  // namespace nk::localserver
