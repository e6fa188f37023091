// Whole files for tests: read into a string or bytes (empty when the file cannot be read),
// written with their folders made and any earlier contents replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nk::testing {

std::string ReadFileText(const std::filesystem::path& file);
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace nk::testing
