// The earlier template's full-screen fader: a canvas with one image over everything that
// fades out to opaque, changes scene behind it (through SceneLoader) and fades in again.
// The story's debug menu uses it to open its test scene. A singleton that survives scene
// changes; a later copy logs "fademanager destroy!!" and removes itself.
#pragma once

#include <string>
#include <string_view>

#include "foundation/legacy/SceneLoader.h"
#include "foundation/scene/Singleton.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

enum class FADE_STATUS { NONE = 0, FADE_IN = 1, FADE = 2, FADE_OUT = 3 };
enum class FadeOver { Under, Over };

class FadeManager final : public Singleton<FadeManager> {
 public:
  static constexpr float DEFAULT_FADE_FRAME = 0.5f;
  static constexpr int UNDER_FADE_PRIORITY = 9;
  static constexpr int OVER_FADE_PRIORITY = 20;
  static constexpr std::string_view SCENE_BUNDLE_PATH = "scenes/{0}";

  Ref<Canvas> _canvas;
  Ref<Image> _fadeImage;
  float _fadeAlpha = 0;
  FADE_STATUS _eFadeStatus = FADE_STATUS::NONE;

  FadeManager() { dontDestroy = true; }

  // Stops every voice, then fades out (when interval > 0), loads the scene behind the fader
  // and, with autoFadeIn, fades in again. Ends when the last step has.
  Task<void> LoadLevel(std::string scene, float interval, bool autoFadeIn, SceneAdd addScene, FadeOver fadeOver);
  // From transparent to opaque over interval seconds.
  Task<void> FadeOut(float interval, FadeOver fadeOver);
  // From the present alpha to transparent, then the fader hides itself.
  Task<void> FadeIn(float interval);

  bool isFade() const { return _eFadeStatus != FADE_STATUS::NONE; }
  // True unless the screen is fully covered (status FADE).
  bool isFadeOut() const { return _eFadeStatus != FADE_STATUS::FADE; }
  FADE_STATUS GetFadeStatus() const { return _eFadeStatus; }
  float GetFadeAlpha() const { return _fadeAlpha; }
  // The fader's canvas draws with this camera; none: with the scene's main camera.
  void ResetMainCamera(Camera* camera);

 protected:
  void Awake() override;

 private:
  Task<void> Blend(float to, float interval);
  void ShowAlpha();
  void Show(bool shown);
};

}  // namespace nk
