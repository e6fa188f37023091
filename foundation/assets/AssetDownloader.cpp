/*
 * Runs the size check and the download as coroutines over RemoteCatalog, one label at a time. The
 * check collects labels with bytes to fetch into a DownloadAsset and hands it to its completion;
 * given to DownloadAssets, that list sets the order and the total against which progress is
 * measured.
 */
#include "foundation/assets/AssetDownloader.h"

#include <string>

#include "foundation/assets/DownloadLabels.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

float AssetDownloader::Progress(std::int64_t downloaded, std::int64_t size, float assetPercentage,
                                std::int64_t total) {
  // Guards the division; nothing to download counts as complete.
  if (total <= 0) return 1;
  // With 1000 bytes done of 3000 and a 2000-byte label at 0.25, share is 1000 and the result 2000
  // / 3000, about 0.67.
  const auto share = static_cast<std::int64_t>(2.0f * assetPercentage * static_cast<float>(size));
  return static_cast<float>(downloaded + share) / static_cast<float>(total);
}

TaskHandle AssetDownloader::DownloadSizeCheck(SizeChecked onComplete, Callback onError) {
  return StartTask(DownloadSizeCheckAsync(std::move(onComplete), std::move(onError)), "DownloadSizeCheck");
}

TaskHandle AssetDownloader::DownloadAssets(DownloadAsset assets, Downloading downloading, Callback onComplete,
                                           Callback onError) {
  return StartTask(DownloadAssetsAsync(std::move(assets), std::move(downloading), std::move(onComplete),
                                       std::move(onError)),
                   "DownloadAssets");
}

Task<void> AssetDownloader::DownloadSizeCheckAsync(SizeChecked onComplete, Callback onError) {
  NK_ASSERT(onComplete, "the size check needs its completion");
  RemoteCatalog& catalog = RemoteCatalog::Of(engine());
  DownloadAsset assets;
  for (std::string_view name : Constants::DownloadLabels::Labels) {
    const std::string label(name);
    auto size = catalog.GetDownloadSizeAsync(label);
    co_await Until([size] { return size->isDone(); });
    if (size->failed()) {
      Log::Error("{} : {}", label, size->error());
      if (onError) onError();
      co_return;
    }
    Log::Info("{} : {}", label, size->bytes());
    // Labels with no bytes to fetch are left out, so an empty list at completion means there is
    // nothing to download.
    if (size->bytes() > 0) assets.Add(size->bytes(), label);
  }
  onComplete(std::move(assets));
}

Task<void> AssetDownloader::DownloadAssetsAsync(DownloadAsset assets, Downloading downloading, Callback onComplete,
                                                Callback onError) {
  RemoteCatalog& catalog = RemoteCatalog::Of(engine());
  const std::int64_t total = assets.TotalSize().Byte;
  const int count = static_cast<int>(assets.assetDatas.size());
  std::int64_t downloaded = 0;
  // Calling an empty std::function throws, so reports go through this check. The reference stays
  // valid across the awaits because the parameter lives in the coroutine's frame.
  auto report = [&downloading](int completed, int of, float asset, float overall) {
    if (downloading) downloading(completed, of, asset, overall);
  };
  for (int i = 0; i < count; ++i) {
    const DownloadAsset::DownloadAssetData& data = assets.assetDatas[static_cast<std::size_t>(i)];
    auto download = catalog.DownloadDependenciesAsync(data.label);
    // A download that is done at once skips the loop, costing neither a partial report nor a
    // frame.
    while (!download->isDone()) {
      const float p = download->percentComplete();
      report(i, count, p, Progress(downloaded, data.size.Byte, p, total));
      co_await NextFrame();
    }
    if (download->failed()) {
      Log::Error("{} : failed to download ({})", data.label, download->error());
      if (onError) onError();
      co_return;
    }
    // Advances by the size the check recorded, so the next label's progress starts from the sum of
    // those before it.
    downloaded += data.size.Byte;
    report(count, count, 1, total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 1.0f);
  }
  // Reached with an empty list too, which therefore reports full progress and completes.
  report(count, count, 1, 1);
  if (onComplete) onComplete();
}

}  // namespace nk
