#include "app/scenes/SceneBuilders.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/lists/AdvPlayManager.h"
#include "scenario/lists/AdvStagePlayer.h"
#include "scenario/lists/AdvTutorialPlay.h"
#include "ui/kit/SceneKit.h"

namespace nk {

// The tutorial scene: the first story plays on the stage as it starts (AdvTutorialPlay), then
// the download scene follows.
void BuildAdvTutorialScene(Scene& scene) {
  BuildPlaceholderScene(scene, "AdvMenu", "はじめてのお話", kit::kAdvBackdropPicture, {0, 560});
  GameObject& parts = scene.CreateObject("AdvTutorial");
  auto& player = parts.AddChild("AdvPlayManager").AddComponent<AdvPlayManager>();
  player.makePlayer = AdvStagePlayer::On(kit::CreateCanvas(scene, "AdvCanvas", 80));
  parts.AddChild("AdvTutorialPlay").AddComponent<AdvTutorialPlay>();
}

}  // namespace nk
