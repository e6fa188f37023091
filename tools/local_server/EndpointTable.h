// The API endpoints by name ("login.php"), each with its token rule and handler. The server
// checks the "app-version" header, decodes the body and applies the token rule before the
// handler runs. A feature adds its endpoints from its own file through a Register...
// function (see Endpoints.h); a later Add of a name replaces the earlier one, so a feature's
// handler replaces the generic answer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_server/ApiCall.h"
#include "tools/local_server/ApiReply.h"

namespace nk::localserver {

enum class TokenRule {
  // "token" must be good; the handler gets the account.
  Required,
  // A "token" that is present must be good; without one the handler gets no account.
  Optional,
  // Credentials instead of a token (registration, log-in).
  None,
};

using EndpointHandler = std::function<ApiReply(ApiCall&)>;

struct Endpoint {
  TokenRule tokenRule = TokenRule::Required;
  EndpointHandler handler;
};

class EndpointTable {
 public:
  void Add(std::string name, TokenRule rule, EndpointHandler handler);
  const Endpoint* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Endpoint, std::less<>> endpoints_;
};

}  // namespace nk::localserver
