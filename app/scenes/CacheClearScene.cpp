#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/Scene.h"

namespace nk {

void BuildCacheClearScene(App& /*app*/, Scene& scene) { scene.CreateObject("CacheClearRoot"); }

}  // namespace nk
