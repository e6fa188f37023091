// The builders of the app's scenes, one file each, registered by name.
#pragma once

#include <string>

namespace nk {

class App;
class Scene;

void RegisterSceneBuilders(App& app);

void BuildTitleScene(App& app, Scene& scene);
void BuildHomeScene(App& app, Scene& scene);
void BuildAdvTutorialScene(App& app, Scene& scene);
void BuildAssetDownloadScene(App& app, Scene& scene);
void BuildCacheClearScene(App& app, Scene& scene);
void BuildExample2Scene(App& app, Scene& scene);
class RectTransform;

// A scene with one placeholder menu and the generic dialogs, for scenes whose screens come
// later; returns the menu's full-screen panel, which holds the caption.
RectTransform& BuildPlaceholderScene(Scene& scene, const std::string& menuName, const std::string& caption);

}  // namespace nk
