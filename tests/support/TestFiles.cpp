/*
 * Reads and writes whole files in binary mode, so that bytes and line ends pass unchanged. Both
 * WriteFile overloads end in the string_view one.
 */
#include "tests/support/TestFiles.h"

#include <fstream>
#include <iterator>

namespace nk::testing {

std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A stream that failed to open equals the end iterator at once, which gives an empty result.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // A bare file name has no parent folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // The view borrows the vector's memory for the length of the call, without a copy.
  WriteFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace nk::testing
