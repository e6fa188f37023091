#include "tools/local_server/Endpoints.h"

#include <string_view>

#include "foundation/server/constants/Http.h"

namespace nk::localserver {

// Every endpoint the app posts to, by the app's own path rule.
void RegisterGenericEndpoints(EndpointTable& table) {
  for (std::string_view name : Constants::Http::EndpointNames())
    table.Add(Constants::Http::PathOf(name), TokenRule::Required, [](ApiCall&) { return ApiReply::Ok(); });
}

}  // namespace nk::localserver
