// The catalog's file: one JSON object, written by the content packer and read by the app.
//
//   { "version": 1,
//     "entries": [ { "address": "Master/CharMaster", "file": "master/CharMaster.bytes",
//                    "labels": ["master"], "size": 272, "sha256": "<64 hex digits>" } ] }
//
// "file" is a path relative to the catalog's folder, with "/" separators; it may not be
// absolute, empty, or step out of the folder (".."), since a catalog may come from a host.
// Addresses are unique. Sizes are from 0 to kMaxSize and so is their sum, so that no sum of
// them can overflow. Readers ignore keys they do not know, so the format can grow.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetEntry.h"

namespace nk {

class AssetCatalogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AssetCatalogFile {
  static constexpr int kVersion = 1;
  static constexpr const char* kFileName = "catalog.json";
  // 1 TiB: far beyond what a phone holds.
  static constexpr std::int64_t kMaxSize = std::int64_t{1} << 40;

  std::vector<AssetEntry> entries;

  // Throws AssetCatalogError naming what is wrong: a syntax error by its kind and byte
  // offset, an entry by its index; never with the catalog's text.
  static AssetCatalogFile FromJson(std::string_view text);
  std::string ToJson() const;

  // Whether a catalog file name stays inside the catalog's folder.
  static bool IsSafeRelativePath(std::string_view file);
};

}  // namespace nk
