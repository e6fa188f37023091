// Fades a full-screen image in and out over a time: the dialogs' dim and the title logo.
// FadeOut shows the image and fades it to fadeColor; FadeIn fades it to clear and then
// hides it. A fade started while another runs takes over from the colour reached so far;
// a fade stops when the image dies.
#pragma once

#include <functional>
#include <memory>

#include "platform/canvas/Image.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class Tween;

class FadeImage final : public Component {
 public:
  // The image to fade; unset: the image on the same object.
  Ref<Image> targetImage;
  Color fadeColor{0, 0, 0, 0.3f};

  void FadeOut(float time, std::function<void()> onComplete = {});
  void FadeIn(float time, std::function<void()> onComplete = {});
  // The image's object is active in the scene.
  bool IsActive() const;
  bool fading() const;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  enum class Direction { ToFadeColor, ToClear };
  Image* Target();
  void Run(Direction direction, float time, std::function<void()> onComplete);
  void Stop();

  std::weak_ptr<Tween> observableFade_;
};

}  // namespace nk
