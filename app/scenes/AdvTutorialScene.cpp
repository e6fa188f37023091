#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/Scene.h"

namespace nk {

void BuildAdvTutorialScene(App& /*app*/, Scene& scene) { scene.CreateObject("AdvTutorialRoot"); }

}  // namespace nk
