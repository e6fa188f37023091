// The misbehaviours ordered for the endpoints, taken in the order they were added: a fault
// for "*" applies to every endpoint. Thread-safe.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_server/Fault.h"

namespace nk::localserver {

class FaultPlan {
 public:
  void Add(std::string endpoint, Fault fault, FaultRepeat repeat);
  // The first fault that applies to the endpoint; a Once fault is used up by this.
  std::optional<Fault> Take(const std::string& endpoint);
  void Clear();

 private:
  struct Rule {
    std::string endpoint;
    Fault fault;
    FaultRepeat repeat;
  };
  std::mutex mutex_;
  std::vector<Rule> rules_;
};

}  // namespace nk::localserver
