// One asset of the catalog: the address callers use, the file that holds it (relative to
// the catalog's folder), its labels (the download groups) and the file's size and SHA-256.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nk {

struct AssetEntry {
  std::string address;
  std::string file;
  std::vector<std::string> labels;
  std::int64_t size = 0;
  std::string sha256;  // lower-case hex of the file's bytes

  bool HasLabel(const std::string& label) const;
};

}  // namespace nk
