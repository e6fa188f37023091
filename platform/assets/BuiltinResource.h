// One file of the built-in resources as it was read: the path it was asked by, the file
// that answered and its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

struct BuiltinResource {
  std::string path;
  std::filesystem::path file;
  std::vector<std::uint8_t> bytes;

  std::span<const std::uint8_t> data() const { return bytes; }
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

}  // namespace nk
