#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"

namespace nk {

// The screens of this scene come with their features; until then it shows its name.
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) {
  BuildPlaceholderScene(scene, "AdvMenu", "チュートリアル", scenekit::kAdvBackdropPicture);
}

}  // namespace nk
