// Reading a whole file in one call: its size first, then one read into a buffer of that
// size (no growing buffer, no byte-by-byte stream).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace nk {

// None when the file cannot be opened or read, or is no regular file.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

}  // namespace nk
