/*
 * Runs the cover, load and uncover sequence as coroutines on one image. LoadLevel awaits FadeOut,
 * the SceneLoader and FadeIn in turn, and both fades leave the alpha ramp to Blend. They share
 * _fadeAlpha and _eFadeStatus, so one fade has to end before the next begins.
 */
#include "foundation/legacy/FadeManager.h"

#include <fmt/format.h>

#include "foundation/common/CommonWork.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"

namespace nk {

void FadeManager::Awake() {
  if (FadeManager* live = InScene(engine()); live && live != this) {
    Log::Info("fademanager destroy!!");
    gameObject().Destroy();
    return;
  }
  ResetMainCamera(nullptr);
  if (!RegisterInstance()) return;
  // Starts opaque with status FADE, so isFadeOut() is false until a fade begins.
  _fadeAlpha = 1;
  _eFadeStatus = FADE_STATUS::FADE;
  ShowAlpha();
}

void FadeManager::ResetMainCamera(Camera* camera) {
  if (!camera) {
    CommonWork::SetMainCamera(gameObject());
    return;
  }
  if (_canvas) _canvas->worldCamera = camera;
}

void FadeManager::ShowAlpha() {
  if (!_fadeImage) return;
  Color c = _fadeImage->color();
  c.a = _fadeAlpha;
  _fadeImage->SetColor(c);
}

void FadeManager::Show(bool shown) {
  if (_fadeImage) _fadeImage->gameObject().SetActive(shown);
}

Task<void> FadeManager::Blend(float to, float interval) {
  const float from = _fadeAlpha;
  float t = 0;
  while (t < interval) {
    _fadeAlpha = from + (to - from) * (t / interval);
    ShowAlpha();
    co_await NextFrame();
    t += engine().time().deltaTime;
  }
  _fadeAlpha = to;
  ShowAlpha();
}

Task<void> FadeManager::FadeOut(float interval, FadeOver fadeOver) {
  _fadeAlpha = 0;
  ShowAlpha();
  Show(true);
  // The order stays on the canvas after this fade, and FadeIn draws with it too.
  if (_canvas) _canvas->sortingOrder = fadeOver == FadeOver::Over ? OVER_FADE_PRIORITY : UNDER_FADE_PRIORITY;
  _eFadeStatus = FADE_STATUS::FADE_OUT;
  co_await Blend(1, interval);
  _eFadeStatus = FADE_STATUS::FADE;
}

Task<void> FadeManager::FadeIn(float interval) {
  Show(true);
  _eFadeStatus = FADE_STATUS::FADE_IN;
  co_await Blend(0, interval);
  _eFadeStatus = FADE_STATUS::NONE;
  // Hidden only once the ramp has reached 0, or the picture would vanish while still partly
  // opaque.
  Show(false);
}

Task<void> FadeManager::LoadLevel(std::string scene, float interval, bool autoFadeIn, SceneAdd addScene,
                                  FadeOver fadeOver) {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
  _fadeAlpha = 0;
  ShowAlpha();
  Show(true);
  if (_fadeAlpha <= 1 && interval > 0) co_await FadeOut(interval, fadeOver);
  if (SceneLoader* loader = SceneLoader::InScene(engine())) {
    co_await loader->LoadAsync(fmt::format("scenes/{}", scene), scene, addScene);
  } else {
    Log::Warning("FadeManager: no SceneLoader; \"{}\" is not loaded", scene);
  }
  if (autoFadeIn && interval > 0) co_await FadeIn(interval);
}

}  // namespace nk
