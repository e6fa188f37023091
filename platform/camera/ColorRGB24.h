// One pixel of a camera texture: red, green, blue, a byte each and nothing between, so an
// array of them is raw RGB24 texture data.
#pragma once

#include <cstdint>

namespace nk {

struct ColorRGB24 {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr ColorRGB24() = default;
  constexpr ColorRGB24(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r(r), g(g), b(b) {}
  constexpr bool operator==(const ColorRGB24&) const = default;
};
static_assert(sizeof(ColorRGB24) == 3, "three bytes a pixel, no padding");

}  // namespace nk
