/*
 * Keeps the ordered faults in one list under a mutex; Take scans it from the front, so an older
 * "*" rule wins over a newer one that names the endpoint.
 */
#include "tools/local_server/FaultPlan.h"

namespace nk::localserver {

void FaultPlan::Add(std::string endpoint, Fault fault, FaultRepeat repeat) {
  std::lock_guard lock(mutex_);
  rules_.push_back({std::move(endpoint), std::move(fault), repeat});
}

std::optional<Fault> FaultPlan::Take(const std::string& endpoint) {
  std::lock_guard lock(mutex_);
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (it->endpoint != endpoint && it->endpoint != "*") continue;
    // Copied before the erase, which destroys the rule.
    Fault fault = it->fault;
    if (it->repeat == FaultRepeat::Once) rules_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void FaultPlan::Clear() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

}  // namespace nk::localserver
