// The builders of the app's scenes, one file each, registered by name.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace nk {

class App;
class RectTransform;
class Scene;
class UIDialogManager;

void RegisterSceneBuilders(App& app);

void BuildTitleScene(App& app, Scene& scene);
void BuildHomeScene(App& app, Scene& scene);
void BuildAdvTutorialScene(App& app, Scene& scene);
void BuildAssetDownloadScene(App& app, Scene& scene);
void BuildCacheClearScene(App& app, Scene& scene);
void BuildExample2Scene(App& app, Scene& scene);
// The camera screen: the companion over the live camera picture, and the shutter.
void BuildCameraScene(App& app, Scene& scene);
// The parts of the home scene (status header, title bar, drawers, banners) on a demo home.
void BuildHomePartsScene(App& app, Scene& scene);

namespace kit {
struct Picture;
}

// A scene with its background, one menu that shows the scene's caption and the generic
// dialogs, for scenes whose screens come later; its menu's panel and its dialog manager, for
// what a scene adds.
struct PlaceholderScene {
  RectTransform& panel;
  UIDialogManager& dialogs;
};
PlaceholderScene BuildPlaceholderScene(Scene& scene, const std::string& menuName, const std::string& caption,
                                       const kit::Picture& background, Vec2 captionAt = {0, 200});

}  // namespace nk
