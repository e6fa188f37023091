#include "app/scenes/SceneBuilders.h"

#include "app/App.h"

namespace nk {

void RegisterSceneBuilders(App& app) {
  auto& scenes = app.engine().scenes();
  scenes.Register("Title", [&app](Scene& s) { BuildTitleScene(app, s); });
  scenes.Register("Home", [&app](Scene& s) { BuildHomeScene(app, s); });
  scenes.Register("AdvTutorial", [&app](Scene& s) { BuildAdvTutorialScene(app, s); });
  scenes.Register("AssetDownload", [&app](Scene& s) { BuildAssetDownloadScene(app, s); });
  scenes.Register("CacheClear", [&app](Scene& s) { BuildCacheClearScene(app, s); });
}

}  // namespace nk
