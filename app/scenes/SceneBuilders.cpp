/*
 * Ties scene ids to the functions that build them, and supplies a shell for simple scenes.
 * RegisterSceneBuilders walks a fixed table and registers each builder under its id's name.
 * BuildPlaceholderScene sets up canvas, menu and dialogs, then returns the two places a caller can
 * add to.
 */
#include "app/scenes/SceneBuilders.h"

#include <iterator>
#include <string>
#include <utility>

#include "app/App.h"
#include "ui/kit/SceneKit.h"
#include "ui/scene/SceneId.h"

namespace nk {

void RegisterSceneBuilders(App& app) {
  using Builder = void (*)(Scene&);
  constexpr std::pair<SceneId, Builder> kBuilders[] = {
      {SceneId::Title, BuildTitleScene},
      {SceneId::Home, BuildHomeScene},
      {SceneId::AdvTutorial, BuildAdvTutorialScene},
      {SceneId::AssetDownload, BuildAssetDownloadScene},
      {SceneId::CacheClear, BuildCacheClearScene},
      {SceneId::Example2, BuildExample2Scene},
      {SceneId::Camera, BuildCameraScene},
      {SceneId::HomeParts, BuildHomePartsScene},
  };
  // An id added to kSceneIds without a row above stops the build. Only counts are compared, so
  // list each id once.
  static_assert(std::size(kBuilders) == kSceneIds.size(), "every scene has its builder");
  auto& scenes = app.engine().scenes();
  for (const auto& [id, build] : kBuilders) scenes.Register(std::string(NameOf(id)), build);
}

PlaceholderScene BuildPlaceholderScene(Scene& scene, const std::string& menuName, const std::string& caption,
                                       const kit::Picture& background, Vec2 captionAt) {
  kit::CreateInitializer(scene);
  RectTransform& canvas = kit::CreateScreen(scene, background);
  // The manager and the menu below get the same name; keep the two in step.
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, menuName);
  Menu& menu = kit::AddMenu<Menu>(manager, canvas, menuName);
  RectTransform& panel = kit::AddScreenPanel(menu);
  kit::AddCaption(panel, caption, captionAt);
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  kit::AddGenericDialogs(dialogs);
  return {panel, dialogs};
}

}  // namespace nk
