// A file's bytes as the loaders hand them over (scenario scripts, pictures to decode):
// the name it was asked by and its contents, untouched (cipher text stays cipher text).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

struct TextAsset {
  std::string name;
  std::vector<std::uint8_t> bytes;

  std::span<const std::uint8_t> data() const { return bytes; }
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

}  // namespace nk
