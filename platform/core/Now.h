// The clock's wall time as dates: the device's local "now" and the UTC "now".
#pragma once

#include "platform/core/Clock.h"
#include "platform/text/DateTime.h"

namespace nk {

inline DateTime LocalNow(const Clock& clock) {
  return DateTime::LocalFromUnixMicros(clock.UnixMicros(), clock.UtcOffsetMinutes());
}

inline DateTime UtcNow(const Clock& clock) { return DateTime::FromUnixMicros(clock.UnixMicros(), DateTimeKind::Utc); }

}  // namespace nk
