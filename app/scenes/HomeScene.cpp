#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/Scene.h"

namespace nk {

void BuildHomeScene(App& /*app*/, Scene& scene) { scene.CreateObject("HomeRoot"); }

}  // namespace nk
