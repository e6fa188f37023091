#include "app/App.h"
#include "app/scenes/FeatureDialogs.h"
#include "app/scenes/ProfileDialogs.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "characters/MenuModelController.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkBoxLayout.h"
#include "scenario/talk/AdvTalkManager.h"
#include "scenario/talk/HomeTalkModel.h"

namespace nk {

// The screens of this scene come with their features; until then it shows its name, the
// shared home model: its controller on "ModelController", between the backgrounds and the
// menus, and the main camera placed for the model's tap check; the talk box; and the
// dialogs of the feature help, the review and sharing, and the profile's birthday.
void BuildHomeScene(App& /*app*/, Scene& scene) {
  const PlaceholderScene home =
      BuildPlaceholderScene(scene, "HomeMenu", "ホーム", scenekit::kHomeBackdropPicture, {0, 860});
  if (GameObject* camera = scene.Find("MainCamera", Inactive::Include)) {
    camera->transform().localPosition = {0, MenuModelController::kMainCameraY, -10};
    camera->GetComponent<Camera>()->orthographicSize = MenuModelController::kMainCameraSize;
  }
  // The talk box speaks on the home model, over the screens and under the dialogs.
  AdvTalkManager& talk = AdvTalkBoxLayout::Create(scenekit::CreateCanvas(scene, "TalkCanvas", 50),
                                                  std::make_unique<HomeTalkModel>(scene.engine()));
  MenuHelpDialog& help = scenekit::AddMenuHelpDialog(home.dialogs);
  help.playTalk = WhileAlive(&talk, [&talk](std::string text, std::function<void()> end) {
    talk.Func_Colutin(std::move(text), std::move(end));
  });
  scenekit::AddSocialPostDialog(home.dialogs);
  scenekit::AddReviewPostDialog(home.dialogs);
  AddBirthdaySettingDialogs(home.dialogs);
  GameObject* canvas = scene.Find("Canvas", Inactive::Include);
  if (!canvas) return;
  RectTransform& holder = RectTransform::CreateChild(*canvas, "ModelController");
  holder.StretchToParent();
  holder.gameObject().SetSiblingIndex(1);
  help.modelController = &holder.gameObject().AddComponent<MenuModelController>();
}

}  // namespace nk
