// The controller of the asset-download scene: checks the download size, asks the user to
// confirm it, shows the progress while the labels download, reports a failure, and leads
// on to "Home" or to the first choice of a character. The scene sets its fields and calls
// StartDownload once it has opened.
//
// A failed size check or download stays on its error path: the error dialog, whose OK
// returns to "Title"; the confirmation and the completion never follow it. The progress
// shown never passes 100 %, although the overall progress may (see AssetDownloader).
#pragma once

#include <vector>

#include "foundation/assets/AssetDownloader.h"
#include "foundation/assets/DownloadAsset.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class AssetDownloadManager final : public Component {
 public:
  static constexpr const char* kConfirmKey = "addressable_download_confirm";
  static constexpr const char* kCompleteKey = "addressable_download_complete";
  static constexpr const char* kErrorKey = "addressable_download_error";
  static constexpr const char* kErrorTitleKey = "error";
  static constexpr const char* kFirstMenu = "FirstCharacterSelect";

  // Empty: the downloader on this object, found once and kept.
  Ref<AssetDownloader> downloader;
  Ref<Text> downloadPercentageText;
  Ref<Slider> downloadPercentageSlider;
  Ref<Localize> windowText;
  std::vector<Ref<GameObject>> disableOnCompleted;
  std::vector<Ref<GameObject>> enableOnCompleted;
  Ref<GameObject> progressWindowObject;

  void StartDownload();
  // The downloader's progress callback: shows the overall progress, clamped to 100 %.
  void UpdateContent(int completed, int total, float assetPercentage, float totalPercentage);
  void OnDownloadError();
  void OnDownloadComplete();
  // Leads on: "Home" from the tutorial's character choice on, else the first-character
  // menu while the progress window fades out.
  void OnButtonNext();

 private:
  AssetDownloader& Downloader();
  void OnSizeChecked(DownloadAsset assets);
  void OnAnswer(bool yes, const DownloadAsset& assets);
};

}  // namespace nk
