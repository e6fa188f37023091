/*
 * Adds up the listed labels' bytes, the total that download progress is divided by.
 */
#include "foundation/assets/DownloadAsset.h"

namespace nk {

ByteSize DownloadAsset::TotalSize() const {
  ByteSize total;
  for (const DownloadAssetData& data : assetDatas) total = total + data.size;
  return total;
}

}  // namespace nk
