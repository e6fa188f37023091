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

void BuildTitleScene(Scene& scene);
void BuildHomeScene(Scene& scene);
void BuildAdvTutorialScene(Scene& scene);
void BuildAssetDownloadScene(Scene& scene);
void BuildCacheClearScene(Scene& scene);
void BuildExample2Scene(Scene& scene);
// The camera screen: the companion over the live camera picture, and the shutter.
void BuildCameraScene(Scene& scene);
// The parts of the home scene (status header, title bar, drawers, banners) on a demo home.
void BuildHomePartsScene(Scene& scene);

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
