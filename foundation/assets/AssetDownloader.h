// The download of the catalog's labels for the download scene and the title flow: a size
// check over every download label, and the download of the labels found, with the
// progress of the whole. Both run as tasks of the downloader's object, asking the engine's
// RemoteCatalog and polling its answers once per frame.
//
// A failure ends the operation: the error callback runs and the completion does not, so a
// failed check never reads as "nothing to download" and a failed download never reads as
// done. The labels after the failing one are not asked for.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/assets/DownloadAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class AssetDownloader : public Component {
 public:
  using SizeChecked = std::function<void(DownloadAsset)>;
  // (label index, number of labels, the catalog's completion of the running label (0 to 1),
  // the overall progress).
  using Downloading = std::function<void(int completed, int total, float assetPercentage, float totalPercentage)>;
  using Callback = std::function<void()>;

  // onComplete must be given; onError may be none.
  TaskHandle DownloadSizeCheck(SizeChecked onComplete, Callback onError);
  // Each callback may be none.
  TaskHandle DownloadAssets(DownloadAsset assets, Downloading downloading, Callback onComplete, Callback onError);

  // The same as tasks for the caller to run or await.
  Task<void> DownloadSizeCheckAsync(SizeChecked onComplete, Callback onError);
  Task<void> DownloadAssetsAsync(DownloadAsset assets, Downloading downloading, Callback onComplete, Callback onError);

  // The overall progress while the label of `size` bytes is at `assetPercentage`, after
  // `downloaded` bytes of `total`: the label's bytes are counted twice over, as
  // 2 x completion x size in single precision, truncated to whole bytes. It passes 1 from
  // a completion of 0.5 on; displays clamp it.
  static float Progress(std::int64_t downloaded, std::int64_t size, float assetPercentage, std::int64_t total);
};

}  // namespace nk
