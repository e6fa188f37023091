/*
 * Keeps the endpoints in a map by name, where adding a name again overwrites its entry in place.
 */
#include "tools/local_server/EndpointTable.h"

namespace nk::localserver {

void EndpointTable::Add(std::string name, TokenRule rule, EndpointHandler handler) {
  endpoints_[std::move(name)] = Endpoint{rule, std::move(handler)};
}

// The pointer stays good while the table lives; null means no such endpoint.
const Endpoint* EndpointTable::Find(std::string_view name) const {
  auto it = endpoints_.find(name);
  return it == endpoints_.end() ? nullptr : &it->second;
}

std::vector<std::string> EndpointTable::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, endpoint] : endpoints_) names.push_back(name);
  return names;
}

}  // namespace nk::localserver
