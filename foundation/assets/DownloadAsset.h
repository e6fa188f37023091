// What is to be downloaded: the download labels that have content, each with its size, in
// the order of the labels. The size check fills it; the download takes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/assets/ByteSize.h"

namespace nk {

struct DownloadAsset {
  struct DownloadAssetData {
    ByteSize size;
    std::string label;
  };

  std::vector<DownloadAssetData> assetDatas;

  // 0 for an empty list.
  ByteSize TotalSize() const;
  void Add(std::int64_t size, std::string label) { assetDatas.push_back({ByteSize(size), std::move(label)}); }
  void Clear() { assetDatas.clear(); }
};

}  // namespace nk
