// A built-in resources folder for one test: files written into a fresh temporary folder,
// handed to an engine's BuiltinResources by Install. Removed with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace nk {

class Engine;

namespace test {

class TempResources {
 public:
  // Writes the file at path (relative, '/' separated), making its folders.
  void Add(const std::string& path, std::string_view contents);
  void AddBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
  void Install(Engine& engine) const;

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  testing::TempFolder folder_;
};

// The bytes of a PNG picture of the given size, one colour.
std::vector<std::uint8_t> MakePng(int width, int height);

}  // namespace test
}  // namespace nk
