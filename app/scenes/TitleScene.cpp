#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"

namespace nk {

// The first scene: it also holds the services that outlive every scene change.
void BuildTitleScene(App& /*app*/, Scene& scene) {
  scenekit::CreateSceneServices(scene);
  RectTransform& panel = BuildPlaceholderScene(scene, "TitleMenu", "ぬくりん");
  scenekit::SetPicture(panel.gameObject().AddComponent<Image>(), scenekit::kTitleBackdropPicture);
}

}  // namespace nk
