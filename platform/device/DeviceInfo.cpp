/*
 * Takes the first PRETTY_NAME line of the file, strips one matching pair of quotes, and falls back
 * to a fixed name when nothing usable is found.
 */
#include "platform/device/DeviceInfo.h"

#include <fstream>

namespace nk {

namespace {

constexpr std::size_t kMaxLength = 64;
constexpr std::string_view kFallback = "Linux";

}  // namespace

std::string DeviceInfo::OperatingSystem(std::string_view osReleaseFile) {
  std::ifstream in{std::string(osReleaseFile)};
  std::string line;
  while (std::getline(in, line)) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    if (!line.starts_with(kKey)) continue;
    std::string_view value = std::string_view(line).substr(kKey.size());
    // The length test keeps a lone quote from counting as both opening and closing.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    std::string name;
    for (char c : value) {
      // Bytes outside ASCII fail either way: negative where char is signed, above 0x7e where it is
      // not.
      if (c < 0x20 || c > 0x7e) return std::string(kFallback);
      name += c;
    }
    if (name.empty()) break;
    if (name.size() > kMaxLength) name.resize(kMaxLength);
    return name;
  }
  return std::string(kFallback);
}

}  // namespace nk
