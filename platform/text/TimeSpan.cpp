/*
 * Builds spans from parts or real counts and does their checked arithmetic. The real-valued
 * factories share Interval, which rounds to whole milliseconds before scaling to ticks. The
 * operators work on the tick counts and throw instead of wrapping.
 */
#include "platform/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace nk {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan from NaN");
  // The half is added with the value's sign because the cast below truncates toward zero: 1.5 ms
  // becomes 2.0 and gives 2, -1.5 becomes -2.0 and gives -2.
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // The largest whole millisecond count whose ticks fit 64 bits. It is below 2^53, so the double
  // holds it exactly and the multiplication after the check cannot overflow.
  constexpr double kMaxMillis = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerMillisecond);
  if (millis > kMaxMillis || millis < -kMaxMillis) throw std::overflow_error("TimeSpan too long");
  return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromParts(int days, int hours, int minutes, int seconds, int milliseconds) {
  const std::int64_t millis = ((((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000) + milliseconds;
  return TimeSpan(millis * kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw std::overflow_error("TimeSpan too long");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) throw std::overflow_error("TimeSpan too long");
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
  if (ticks_ == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("TimeSpan too long");
  return TimeSpan(-ticks_);
}

}  // namespace nk
