#include <string_view>

#include "foundation/server/constants/Http.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {
namespace {

// Every endpoint the app posts to, by the app's own path rule: the token is checked and
// {"code": 0} comes back, until a feature answers it.
void AddEndpoints(EndpointTable& table) {
  for (std::string_view name : Constants::Http::EndpointNames())
    table.Add(Constants::Http::PathOf(name), TokenRule::Required, [](ApiCall&) { return ApiReply::Ok(); });
}

}  // namespace

ServerFeature GenericFeature() { return {{}, AddEndpoints}; }

}  // namespace nk::localserver
