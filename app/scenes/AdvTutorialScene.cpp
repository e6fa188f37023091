#include "app/App.h"
#include "app/scenes/SceneBuilders.h"

namespace nk {

// The screens of this scene come with their features; until then it shows its name.
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) { BuildPlaceholderScene(scene, "AdvMenu", "チュートリアル"); }

}  // namespace nk
