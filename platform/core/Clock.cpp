/*
 * Reads the platform's clocks: frame time comes from the steady clock, which changes of the wall
 * clock do not move, and dates from the system clock and the local time zone.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace nk {

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetMinutes() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds, daylight saving included: 32400 gives 540.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace nk
