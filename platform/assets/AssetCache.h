// The folder of downloaded asset files. Each file is kept under its SHA-256 (64 lower-case
// hex digits): what a name holds never changes, and no text of a catalog becomes part of a
// path. Files arrive only whole and checked (a download is renamed into place), so a file
// of the entry's size under its hash is the entry's file; a part file never counts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/AssetEntry.h"

namespace nk {

class AssetCache {
 public:
  explicit AssetCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  static bool IsContentHash(std::string_view text);

  const std::filesystem::path& folder() const { return folder_; }
  // Empty when the entry's hash is not a content hash (such an entry is never cached).
  std::filesystem::path PathOf(const AssetEntry& entry) const;
  bool Holds(const AssetEntry& entry) const;
  // Removes everything in the folder; the folder stays. False, with the reason, when
  // something could not be removed.
  bool Clear(std::string* why = nullptr) const;
  // Whether the folder holds nothing (a missing folder holds nothing).
  bool IsEmpty() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace nk
