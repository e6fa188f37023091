#include "alarm_sleep/AlarmManager.h"
#include "app/scenes/SceneBuilders.h"
#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/Image.h"
#include "title_home/firstrun/FirstRunScreens.h"
#include "title_home/title/TitleDialogs.h"
#include "title_home/title/TitleInitializer.h"
#include "title_home/title/TitleLogo.h"
#include "title_home/title/TitleScreens.h"
#include "ui/assets/AssetScreens.h"
#include "ui/kit/SceneKit.h"

namespace nk {

// The first scene: it also holds the services that outlive every scene change.
void BuildTitleScene(Scene& scene) {
  kit::CreateSceneServices(scene);
  kit::CreateInitializer<TitleInitializer>(scene);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kTitleBackdropPicture);
  // The logos show first, over a background of their own: the title's backdrop decodes meanwhile.
  if (GameObject* backdrop = scene.Find("Background", Inactive::Include))
    if (auto* image = backdrop->GetComponent<Image>()) DecodeWithoutHolding(*image);
  MenuManager& menus = kit::CreateMenuManager(scene, canvas, std::string(TitleLogo::kMenuName));
  AddLogoScreen(menus, canvas);
  AddTitleScreen(menus, canvas);
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  kit::AddGenericDialogs(dialogs);
  AddCacheClearDialog(dialogs);
  AddTitleDialogs(dialogs);
  AddFirstRunDialogs(dialogs);
  // The alarm manager's focus hook schedules the event notifications as the app leaves.
  scene.CreateObject("AlarmManager").AddComponent<AlarmManager>();
}

}  // namespace nk
