// The clock the engine reads: monotonic real time for the frame clock and the wall clock
// for dates. The app injects one; tests use a ManualClock that only moves when stepped.
#pragma once

#include <cstdint>

namespace nk {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic clock, from an arbitrary origin.
  virtual double MonotonicSeconds() const = 0;
  // Wall-clock time as Unix microseconds (UTC).
  virtual std::int64_t UnixMicros() const = 0;
  // Minutes east of UTC of the local time zone at the current wall time.
  virtual int UtcOffsetMinutes() const = 0;
  // Called by the loop at each frame with the frame's real duration.
  virtual void OnStep(double /*dt*/) {}
};

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  std::int64_t UnixMicros() const override;
  int UtcOffsetMinutes() const override;
};

// Moves only when the loop steps (by each frame's dt) or when a test sets it.
class ManualClock final : public Clock {
 public:
  // 2026-01-01 00:00:00 UTC, a fixed, arbitrary start.
  static constexpr std::int64_t kDefaultStartUnixMicros = 1767225600LL * 1000000;

  explicit ManualClock(std::int64_t unixMicros = kDefaultStartUnixMicros, int utcOffsetMinutes = 9 * 60)
      : unixMicros_(unixMicros), utcOffsetMinutes_(utcOffsetMinutes) {}

  double MonotonicSeconds() const override { return monotonic_; }
  std::int64_t UnixMicros() const override { return unixMicros_; }
  int UtcOffsetMinutes() const override { return utcOffsetMinutes_; }
  void OnStep(double dt) override { Advance(dt); }

  void Advance(double seconds) {
    monotonic_ += seconds;
    unixMicros_ += static_cast<std::int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
  }
  void SetUnixMicros(std::int64_t micros) { unixMicros_ = micros; }
  void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }

 private:
  double monotonic_ = 0;
  std::int64_t unixMicros_;
  int utcOffsetMinutes_;
};

}  // namespace nk
