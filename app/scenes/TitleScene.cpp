#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ProfileDialogs.h"
#include "app/scenes/SceneKit.h"
#include "ui/assets/CacheClearDialog.h"

namespace nk {

// The first scene: it also holds the services that outlive every scene change.
void BuildTitleScene(App& /*app*/, Scene& scene) {
  scenekit::CreateSceneServices(scene);
  // The name in the evening sky, above the steam of the tub.
  PlaceholderScene title =
      BuildPlaceholderScene(scene, "TitleMenu", "ぬくりん", scenekit::kTitleBackdropPicture, {0, 520});
  // The title menu's way to the cache clear; its other buttons come with the start-up flow.
  scenekit::AddCacheClearDialog(title.dialogs);
  AddFirstRunDialogs(title.dialogs);
  Button& clear = scenekit::AddButton(title.panel, "CacheClearButton", "キャッシュクリア", {0, -600});
  UIDialogManager* dialogs = &title.dialogs;
  clear.onClick.AddListener(WhileAlive(dialogs, [dialogs] { dialogs->Open<CacheClearDialog>(); }));
}

}  // namespace nk
