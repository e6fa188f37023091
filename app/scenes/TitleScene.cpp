#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/Scene.h"

namespace nk {

void BuildTitleScene(App& /*app*/, Scene& scene) { scene.CreateObject("TitleRoot"); }

}  // namespace nk
