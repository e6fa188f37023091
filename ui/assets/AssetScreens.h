// The look of the asset screens: the download's progress window and the cache-clear question.
#pragma once

namespace nk {

class AssetDownloadManager;
class MenuManager;
class RectTransform;
class Scene;
class UIDialogManager;

// "CacheClearDialog", the question before the downloaded assets are thrown away, with its
// buttons "CacheClearDialogOK" and "CacheClearDialogCancel".
void AddCacheClearDialog(UIDialogManager& manager);
// The download's controller "AssetDownloadManager" and its window "ProgressWindow" on panel:
// the window's text, the percentage and its bar, "NextButton" (shown once the download is
// done) and "CharacterSelectButton" (the companions' profiles while it runs).
AssetDownloadManager& AddAssetDownloadWindow(Scene& scene, RectTransform& panel, MenuManager& menus);

}  // namespace nk
