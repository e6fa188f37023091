// A built-in resources folder for one test: files written under a fresh temporary
// directory, handed to an engine's BuiltinResources by Install. Removed with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

class Engine;

namespace test {

class TempResources {
 public:
  TempResources();
  ~TempResources();
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  // Writes the file at path (relative, '/' separated), making its folders.
  void Add(const std::string& path, std::string_view contents);
  void AddBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
  void Install(Engine& engine) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The bytes of a PNG picture of the given size, one colour.
std::vector<std::uint8_t> MakePng(int width, int height);

}  // namespace test
}  // namespace nk
