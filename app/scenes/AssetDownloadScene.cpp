#include "app/scenes/SceneBuilders.h"
#include "title_home/charaselect/CharaSelectScreens.h"
#include "ui/assets/AssetDownloadManager.h"
#include "ui/assets/AssetScreens.h"
#include "ui/kit/SceneKit.h"

namespace nk {

// The download of the catalog's labels: the size check once the scene is shown, the
// confirmation with the size, the progress window and the button that leads on (while the
// download runs, another opens the companions' profiles); then the companions' lists and
// pages, where the first companion is chosen.
void BuildAssetDownloadScene(Scene& scene) {
  SceneInitializer& initializer = kit::CreateInitializer(scene);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kDownloadBackdropPicture);
  MenuManager& menus = kit::CreateMenuManager(scene, canvas, "DownloadMenu");
  Menu& downloadMenu = kit::AddMenu<Menu>(menus, canvas, "DownloadMenu");
  RectTransform& panel = kit::AddScreenPanel(downloadMenu);
  AddCharacterPages(scene, menus, canvas);
  AssetDownloadManager& manager = AddAssetDownloadWindow(scene, panel, menus);
  kit::WhenShown(initializer, manager, [&manager] { manager.StartDownload(); });
  kit::AddGenericDialogs(kit::CreateDialogManager(scene));
}

}  // namespace nk
