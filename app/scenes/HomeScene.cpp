#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"

namespace nk {

// The screens of this scene come with their features; until then it shows its name.
void BuildHomeScene(App& /*app*/, Scene& scene) {
  BuildPlaceholderScene(scene, "HomeMenu", "ホーム", scenekit::kHomeBackdropPicture);
}

}  // namespace nk
