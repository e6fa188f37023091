/*
 * Runs the download as a chain of callbacks: the size check leads to the question, a yes to the
 * download, and its end to the button that leads on. With nothing to fetch, the question is
 * skipped and the user is led on at once. A failure of the size check or the download goes to the
 * same error dialog. What the size check found travels inside the question's callback, not in a
 * field.
 */
#include "ui/assets/AssetDownloadManager.h"

#include <algorithm>

#include "foundation/persist/RepositoryManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/CompositeFormat.h"
#include "platform/tween/Tweens.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

AssetDownloader& AssetDownloadManager::Downloader() {
  if (!downloader) downloader = gameObject().GetComponent<AssetDownloader>();
  NK_ASSERT(downloader, "the asset-download manager needs a downloader on its object");
  return *downloader;
}

void AssetDownloadManager::StartDownload() {
  if (downloadPercentageText) downloadPercentageText->SetText("0%");
  Downloader().DownloadSizeCheck([this](DownloadAsset assets) { OnSizeChecked(std::move(assets)); },
                                 [this] { OnDownloadError(); });
}

void AssetDownloadManager::OnSizeChecked(DownloadAsset assets) {
  const ByteSize total = assets.TotalSize();
  Log::Info("checkComplete {}", total.Byte);
  // Nothing to fetch: the completion still runs first, for its switching of objects, then the user
  // is led on as if the button had been tapped.
  if (total.Byte < 1) {
    OnDownloadComplete();
    OnButtonNext();
    return;
  }
  // Built before assets is moved into the callback, which keeps it until the user answers.
  const std::string message = FormatComposite(Localize::TextOf(engine(), kConfirmKey), total.SizeString());
  UIDialogManager::OpenInScene<ConfirmDialog>(
      engine(),
      {.message = message, .onButtonClick = [this, assets = std::move(assets)](bool yes) { OnAnswer(yes, assets); }});
}

void AssetDownloadManager::OnAnswer(bool yes, const DownloadAsset& assets) {
  if (!yes) {
    ChangeScene(engine(), SceneId::Title);
    return;
  }
  if (progressWindowObject) progressWindowObject->SetActive(true);
  Downloader().DownloadAssets(
      assets,
      [this](int completed, int total, float asset, float overall) { UpdateContent(completed, total, asset, overall); },
      [this] { OnDownloadComplete(); }, [this] { OnDownloadError(); });
  // Closed last: assets is a reference into the dialog's own callback, which may not outlive the
  // dialog.
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void AssetDownloadManager::UpdateContent(int /*completed*/, int /*total*/, float /*assetPercentage*/,
                                         float totalPercentage) {
  // The slider takes the fraction, the text a whole percentage: 0.456 shows as 46%, and 1.2 as
  // 100%.
  const float shown = std::clamp(totalPercentage, 0.0f, 1.0f);
  if (downloadPercentageText) downloadPercentageText->SetText(FormatComposite("{0:F0}%", shown * 100));
  if (downloadPercentageSlider) downloadPercentageSlider->SetValue(shown);
}

void AssetDownloadManager::OnDownloadComplete() {
  // Switching off comes first, so an object in both lists ends up active.
  for (const Ref<GameObject>& object : disableOnCompleted)
    if (object) object->SetActive(false);
  for (const Ref<GameObject>& object : enableOnCompleted)
    if (object) object->SetActive(true);
  Log::Info("onDownloadComplete");
  if (windowText) windowText->UpdateKey(kCompleteKey);
}

void AssetDownloadManager::OnDownloadError() {
  Log::Error("download error");
  Engine& engine = this->engine();
  // onOk captures the engine and not this, so it does not depend on this component still being
  // there.
  UIDialogManager::OpenInScene<NetworkErrorDialog>(engine, {.title = Localize::TextOf(engine, kErrorTitleKey),
                                                            .message = Localize::TextOf(engine, kErrorKey),
                                                            .onOk = [&engine] { ChangeScene(engine, SceneId::Title); }});
}

void AssetDownloadManager::OnButtonNext() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // No user counts as Start. The comparison below is strict, so a user still at FirstScenario gets
  // the menu.
  const TutorialProgress progress = user ? user->progress : TutorialProgress::Start;
  if (static_cast<int>(progress) > static_cast<int>(TutorialProgress::FirstScenario)) {
    ChangeScene(engine(), SceneId::Home);
    return;
  }
  if (GameObject* window = progressWindowObject.get()) {
    CanvasGroup* group = window->GetComponent<CanvasGroup>();
    if (!group) group = &window->AddComponent<CanvasGroup>();
    // The fade outlives this call, so its callbacks hold Refs and test them at each use.
    Ref<CanvasGroup> fading = group;
    Ref<GameObject> hidden = window;
    Tweens::To<float>(
        engine(), [fading] { return fading ? fading->alpha() : 0.0f; },
        [fading](const float& alpha) {
          if (fading) fading->SetAlpha(alpha);
        },
        0.0f, kFadeSeconds)
        .SetTarget(group)
        .OnComplete([hidden] {
          if (hidden) hidden->SetActive(false);
        });
  }
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(kFirstMenu, "ContentFade");
}

}  // namespace nk
