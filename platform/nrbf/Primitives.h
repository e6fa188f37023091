// The primitive types the app stores, one entry each: the type byte, the width on the wire,
// the Value alternative that holds it, and its encoding both ways. The reader and the writer
// both go through this table, so a type is known, sized and coded in one place.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>

#include "platform/nrbf/Records.h"
#include "platform/text/DateTime.h"

namespace nk::nrbf {

// A primitive whose bytes are its value's little-endian bytes.
template <class T, PrimitiveType P>
struct PlainPrimitive {
  using Type = T;
  static constexpr PrimitiveType kType = P;
  static constexpr std::size_t kSize = sizeof(T);
  static constexpr const char* kInvalid = "";

  static void Encode(T value, std::uint8_t* out) { std::memcpy(out, &value, kSize); }
  static std::optional<T> Decode(const std::uint8_t* in) {
    T value;
    std::memcpy(&value, in, kSize);
    return value;
  }
};

struct BooleanPrimitive {
  using Type = bool;
  static constexpr PrimitiveType kType = PrimitiveType::Boolean;
  static constexpr std::size_t kSize = 1;
  static constexpr const char* kInvalid = "a Boolean is neither 0 nor 1";

  static void Encode(bool value, std::uint8_t* out) { *out = value ? 1 : 0; }
  static std::optional<bool> Decode(const std::uint8_t* in) {
    if (*in > 1) return std::nullopt;
    return *in == 1;
  }
};

// Ticks in the low 62 bits, the kind in the top two (0 unspecified, 1 UTC, 2 local; 3 is the
// runtime's local time in an ambiguous daylight-saving hour, read as local).
struct DateTimePrimitive {
  using Type = DateTime;
  static constexpr PrimitiveType kType = PrimitiveType::DateTime;
  static constexpr std::size_t kSize = 8;
  static constexpr const char* kInvalid = "a date is out of range";

  static void Encode(DateTime value, std::uint8_t* out) {
    std::uint64_t kind = 0;
    switch (value.Kind()) {
      case DateTimeKind::Unspecified:
        kind = 0;
        break;
      case DateTimeKind::Utc:
        kind = 1;
        break;
      case DateTimeKind::Local:
        kind = 2;
        break;
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(value.Ticks()) | (kind << 62);
    std::memcpy(out, &bits, kSize);
  }
  static std::optional<DateTime> Decode(const std::uint8_t* in) {
    std::uint64_t bits;
    std::memcpy(&bits, in, kSize);
    const auto ticks = static_cast<std::int64_t>(bits & 0x3FFFFFFFFFFFFFFFULL);
    if (ticks > DateTime::kMaxTicks) return std::nullopt;
    const std::uint64_t kind = bits >> 62;
    return DateTime(ticks, kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local);
  }
};

using Primitives = std::tuple<BooleanPrimitive, PlainPrimitive<double, PrimitiveType::Double>,
                              PlainPrimitive<std::int32_t, PrimitiveType::Int32>,
                              PlainPrimitive<std::int64_t, PrimitiveType::Int64>,
                              PlainPrimitive<float, PrimitiveType::Single>, DateTimePrimitive>;

// Calls f with the table's entry for type (an empty object of the entry's class); false,
// without a call, for a type the app does not store.
template <class F>
bool WithPrimitive(PrimitiveType type, F&& f) {
  static_assert(std::endian::native == std::endian::little, "the format is little-endian");
  return std::apply([&](auto... entries) { return ((entries.kType == type && (f(entries), true)) || ...); },
                    Primitives{});
}

}  // namespace nk::nrbf
