#include "app/scenes/SceneBuilders.h"
#include "ui/kit/SceneKit.h"
#include "ui/assets/CacheClearInitializer.h"

namespace nk {

// The clearing of the downloaded assets: the initializer does the work, and once the
// scene is shown it waits for the end and returns to "Title".
void BuildCacheClearScene(Scene& scene) {
  auto& initializer = kit::CreateInitializer<CacheClearInitializer>(scene);
  kit::WhenShown(initializer, initializer, [&initializer] { initializer.WaitComplete(); });
  RectTransform& canvas = kit::CreateScreen(scene, kit::kCacheClearBackdropPicture);
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, "CacheClearMenu");
  Menu& menu = kit::AddMenu<Menu>(manager, canvas, "CacheClearMenu");
  RectTransform& panel = kit::AddScreenPanel(menu);
  kit::AddCaption(panel, "キャッシュクリア");
}

}  // namespace nk
