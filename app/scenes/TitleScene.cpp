#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"

namespace nk {

// The first scene: it also holds the services that outlive every scene change.
void BuildTitleScene(App& /*app*/, Scene& scene) {
  scenekit::CreateSceneServices(scene);
  BuildPlaceholderScene(scene, "TitleMenu", "ぬくりん");
}

}  // namespace nk
