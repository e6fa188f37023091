/*
 * Maps a catalog entry to a file named by its hash and asks the file system whether that file is
 * there. PathOf is the gate: an unset folder or a malformed hash gives an empty path, which Holds
 * answers as not cached.
 */
#include "platform/assets/AssetCache.h"

#include <algorithm>
#include <system_error>

namespace nk {

bool AssetCache::IsContentHash(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::filesystem::path AssetCache::PathOf(const AssetEntry& entry) const {
  if (folder_.empty() || !IsContentHash(entry.sha256)) return {};
  return folder_ / entry.sha256;
}

bool AssetCache::Holds(const AssetEntry& entry) const {
  const std::filesystem::path path = PathOf(entry);
  if (path.empty()) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  // On failure file_size returns the largest value of its type, so the error is tested before the
  // size counts.
  const auto size = std::filesystem::file_size(path, error);
  return !error && static_cast<std::int64_t>(size) == entry.size;
}

bool AssetCache::Clear(std::string* why) const {
  std::error_code error;
  if (folder_.empty() || !std::filesystem::exists(folder_, error)) return true;
  for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code removeError;
    std::filesystem::remove_all(item.path(), removeError);
    // One failure does not stop the loop, and the first reason is the one kept. If the folder
    // cannot be listed, the loop has no items and error is already set.
    if (removeError && !error) error = removeError;
  }
  if (!error) return true;
  if (why) *why = error.message();
  return false;
}

bool AssetCache::IsEmpty() const {
  std::error_code error;
  if (folder_.empty() || !std::filesystem::exists(folder_, error)) return true;
  return std::filesystem::is_empty(folder_, error);
}

}  // namespace nk
