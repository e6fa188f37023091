// The bytes of a mono 16-bit WAV file of a tone (silence at amplitude 0), seconds long: the
// voices and effects of tests that play sound through the null audio device.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace nk::test {

inline std::vector<std::uint8_t> ToneWav(double seconds, int rate = 8000, double amplitude = 8000) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::uint8_t> out(44 + frames * 2);
  auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
  auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
  std::memcpy(&out[0], "RIFF", 4);
  put32(4, 36 + frames * 2);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, static_cast<std::uint32_t>(rate));
  put32(28, static_cast<std::uint32_t>(rate * 2));
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i)
    put16(44 + i * 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(amplitude * std::sin(i * 0.3))));
  return out;
}

}  // namespace nk::test
