#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/lists/AdvPlayManager.h"
#include "scenario/lists/AdvTutorialPlay.h"
#include "ui/kit/SceneKit.h"

namespace nk {

// The tutorial scene: the first story plays as it starts (AdvTutorialPlay), then the
// download scene follows.
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) {
  BuildPlaceholderScene(scene, "AdvMenu", "はじめてのお話", kit::kAdvBackdropPicture, {0, 560});
  GameObject& parts = scene.CreateObject("AdvTutorial");
  parts.AddChild("AdvPlayManager").AddComponent<AdvPlayManager>();
  parts.AddChild("AdvTutorialPlay").AddComponent<AdvTutorialPlay>();
}

}  // namespace nk
