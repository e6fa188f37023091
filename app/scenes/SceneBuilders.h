// The builders of the app's scenes, one file each, registered by name.
#pragma once

namespace nk {

class App;
class Scene;

void RegisterSceneBuilders(App& app);

void BuildTitleScene(App& app, Scene& scene);
void BuildHomeScene(App& app, Scene& scene);
void BuildAdvTutorialScene(App& app, Scene& scene);
void BuildAssetDownloadScene(App& app, Scene& scene);
void BuildCacheClearScene(App& app, Scene& scene);

}  // namespace nk
