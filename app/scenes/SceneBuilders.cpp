#include "app/scenes/SceneBuilders.h"

#include "app/App.h"
#include "app/scenes/SceneKit.h"

namespace nk {

void RegisterSceneBuilders(App& app) {
  auto& scenes = app.engine().scenes();
  scenes.Register("Title", [&app](Scene& s) { BuildTitleScene(app, s); });
  scenes.Register("Home", [&app](Scene& s) { BuildHomeScene(app, s); });
  scenes.Register("AdvTutorial", [&app](Scene& s) { BuildAdvTutorialScene(app, s); });
  scenes.Register("AssetDownload", [&app](Scene& s) { BuildAssetDownloadScene(app, s); });
  scenes.Register("CacheClear", [&app](Scene& s) { BuildCacheClearScene(app, s); });
  scenes.Register("Example2", [&app](Scene& s) { BuildExample2Scene(app, s); });
  scenes.Register("HomeParts", [&app](Scene& s) { BuildHomePartsScene(app, s); });
}

PlaceholderScene BuildPlaceholderScene(Scene& scene, const std::string& menuName, const std::string& caption,
                                       const scenekit::Picture& background, Vec2 captionAt) {
  scenekit::CreateInitializer(scene);
  RectTransform& canvas = scenekit::CreateScreen(scene, background);
  MenuManager& manager = scenekit::CreateMenuManager(scene, canvas, menuName);
  Menu& menu = scenekit::AddMenu<Menu>(manager, canvas, menuName);
  RectTransform& panel = scenekit::AddSlidingPanel(menu, "Panel", {0, 0}, {1080, 1920});
  scenekit::AddCaption(panel, caption, captionAt);
  UIDialogManager& dialogs = scenekit::CreateDialogManager(scene);
  scenekit::AddGenericDialogs(dialogs);
  return {panel, dialogs};
}

}  // namespace nk
