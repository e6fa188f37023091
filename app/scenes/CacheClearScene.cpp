#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "ui/assets/CacheClearInitializer.h"

namespace nk {

// The clearing of the downloaded assets: the initializer does the work, and once the
// scene is shown it waits for the end and returns to "Title".
void BuildCacheClearScene(App& /*app*/, Scene& scene) {
  auto& initializer = scenekit::CreateInitializer<CacheClearInitializer>(scene);
  scenekit::WhenShown(initializer, initializer, [&initializer] { initializer.WaitComplete(); });
  RectTransform& canvas = scenekit::CreateScreen(scene, scenekit::kCacheClearBackdropPicture);
  MenuManager& manager = scenekit::CreateMenuManager(scene, canvas, "CacheClearMenu");
  Menu& menu = scenekit::AddMenu<Menu>(manager, canvas, "CacheClearMenu");
  RectTransform& panel = scenekit::AddSlidingPanel(menu, "Panel", {0, 0}, {1080, 1920});
  scenekit::AddCaption(panel, "キャッシュクリア");
}

}  // namespace nk
