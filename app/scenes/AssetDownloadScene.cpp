#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "platform/core/Scene.h"

namespace nk {

void BuildAssetDownloadScene(App& /*app*/, Scene& scene) { scene.CreateObject("AssetDownloadRoot"); }

}  // namespace nk
