// Rounding and wrapped indexes as the app's rules mean them. "Round" in a rule is half to
// even; the number formats round half away from zero (NumberFormat.h). A wrapped index is a
// floor modulo: FloorMod(-1, 60) == 59, where C++ % gives -1.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace nk {

// Half to even in the default floating-point mode: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

// Half to even as an int; none for a value that is not finite or rounds past an int (a
// cast of it would be undefined).
inline std::optional<int> RoundHalfEvenToInt(double value) {
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<int>(rounded);
}

// 0.5 -> 1, -0.5 -> -1, 2.5 -> 3.
inline double RoundHalfAwayFromZero(double value) { return std::round(value); }
inline float RoundHalfAwayFromZero(float value) { return std::round(value); }

// The result has the sign of the divisor (0 <= result < divisor for a positive divisor).
// The divisor must not be 0.
template <class T>
constexpr T FloorMod(T value, T divisor) {
  const T r = value % divisor;
  return (r != 0 && ((r < 0) != (divisor < 0))) ? r + divisor : r;
}

inline double FloorMod(double value, double divisor) { return value - divisor * std::floor(value / divisor); }

// Floor division, the companion of FloorMod: FloorDiv(-1, 60) == -1.
template <class T>
constexpr T FloorDiv(T value, T divisor) {
  const T q = value / divisor;
  return (value % divisor != 0 && ((value < 0) != (divisor < 0))) ? q - 1 : q;
}

}  // namespace nk
