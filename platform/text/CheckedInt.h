// 32-bit integer arithmetic where a product or sum can pass 2^31 (steps x 60, coin totals).
// Signed overflow is undefined in C++: widen, or ask whether the result fits.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace nk {

constexpr std::int64_t WideMultiply(std::int32_t a, std::int32_t b) { return std::int64_t{a} * b; }

// nullopt when the exact result does not fit in 32 bits.
constexpr std::optional<std::int32_t> CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
constexpr std::optional<std::int32_t> CheckedSubtract(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}
constexpr std::optional<std::int32_t> CheckedMultiply(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

// The value pinned to the 32-bit range.
constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The runtime's unchecked int arithmetic: wraps modulo 2^32, defined here.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace nk
