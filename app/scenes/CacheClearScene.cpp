#include "app/scenes/SceneBuilders.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SceneKit.h"
#include "ui/assets/CacheClearInitializer.h"

namespace nk {

// The clearing of the downloaded assets: the initializer does the work, and once the
// scene is shown it waits for the end, says what was done in "CacheClearMessage" and
// returns to "Title" (after a failure, by the button "CacheClearGoOn").
void BuildCacheClearScene(Scene& scene) {
  auto& initializer = kit::CreateInitializer<CacheClearInitializer>(scene);
  kit::WhenShown(initializer, initializer, [&initializer] { initializer.WaitComplete(); });
  RectTransform& canvas = kit::CreateScreen(scene, kit::kCacheClearBackdropPicture);
  MenuManager& manager = kit::CreateMenuManager(scene, canvas, "CacheClearMenu");
  Menu& menu = kit::AddMenu<Menu>(manager, canvas, "CacheClearMenu");
  RectTransform& panel = kit::AddScreenPanel(menu);
  kit::AddCaption(panel, "キャッシュクリア");
  const kit::MessageBox box = kit::AddMessageBox(panel, "CacheClearMessage", {0, -60}, {900, 240}, "", kit::type::kBody);
  initializer.message = &box.text.gameObject().AddComponent<Localize>();
  Button& goOn = kit::AddButton(panel, "CacheClearGoOn", "タイトルへ", {0, -360});
  goOn.gameObject().SetActive(false);
  initializer.goOn = &goOn;
}

}  // namespace nk
