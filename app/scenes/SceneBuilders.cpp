#include "app/scenes/SceneBuilders.h"

#include "app/App.h"
#include "ui/kit/SceneKit.h"

namespace nk {

void RegisterSceneBuilders(App& app) {
  auto& scenes = app.engine().scenes();
  scenes.Register("Title", [&app](Scene& s) { BuildTitleScene(app, s); });
  scenes.Register("Home", [&app](Scene& s) { BuildHomeScene(app, s); });
  scenes.Register("AdvTutorial", [&app](Scene& s) { BuildAdvTutorialScene(app, s); });
  scenes.Register("AssetDownload", [&app](Scene& s) { BuildAssetDownloadScene(app, s); });
  scenes.Register("CacheClear", [&app](Scene& s) { BuildCacheClearScene(app, s); });
  scenes.Register("Example2", [&app](Scene& s) { BuildExample2Scene(app, s); });
  scenes.Register("Camera", [&app](Scene& s) { BuildCameraScene(app, s); });
  scenes.Register("HomeParts", [&app](Scene& s) { BuildHomePartsScene(app, s); });
}

PlaceholderScene BuildPlaceholderScene(Scene& scene, const std::string& menuName, const std::string& caption,
                                       const kit::Picture& background, Vec2 captionAt) {
  kit::CreateInitializer(scene);
  RectTransform& canvas = kit::CreateScreen(scene, background);
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, menuName);
  Menu& menu = kit::AddMenu<Menu>(manager, canvas, menuName);
  RectTransform& panel = kit::AddScreenPanel(menu);
  kit::AddCaption(panel, caption, captionAt);
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  kit::AddGenericDialogs(dialogs);
  return {panel, dialogs};
}

}  // namespace nk
