// How long the reading and layout of one page may run: until a deadline, or until another
// thread sets cancel. The HTML engine's callbacks check it and throw OverBudget, which ends
// the work part-way (the page is then not used again).
#pragma once

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace nk {

struct WebWorkLimits {
  class OverBudget : public std::runtime_error {
   public:
    OverBudget() : std::runtime_error("the page's work went past its time") {}
  };

  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* cancel = nullptr;

  bool Passed() const {
    return (cancel && cancel->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() > deadline;
  }
};

}  // namespace nk
