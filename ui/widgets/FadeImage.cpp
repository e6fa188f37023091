/*
 * Fades an image from its current colour to fadeColor or to clear. Both directions go through Run,
 * which stops the previous tween and keeps a weak pointer to the new one for Stop and fading.
 */
#include "ui/widgets/FadeImage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace nk {

Image* FadeImage::Target() {
  if (!targetImage) targetImage = GetComponent<Image>();
  return targetImage.get();
}

bool FadeImage::IsActive() const {
  const Image* image = targetImage ? targetImage.get() : GetComponent<Image>();
  return image && image->gameObject().activeInHierarchy();
}

bool FadeImage::fading() const {
  auto tween = observableFade_.lock();
  return tween && tween->isActive();
}

void FadeImage::FadeOut(float time, std::function<void()> onComplete) {
  Run(Direction::ToFadeColor, time, std::move(onComplete));
}

void FadeImage::FadeIn(float time, std::function<void()> onComplete) {
  Run(Direction::ToClear, time, std::move(onComplete));
}

void FadeImage::Stop() {
  if (auto tween = observableFade_.lock()) tween->Kill();
  observableFade_.reset();
}

void FadeImage::Run(Direction direction, float time, std::function<void()> onComplete) {
  Stop();
  Image* image = Target();
  if (!image) {
    Log::Error("FadeImage on '{}' has no image to fade", gameObject().Path());
    // The callback runs even without an image, so a caller waiting for the fade can go on.
    if (onComplete) onComplete();
    return;
  }
  // An earlier fade to clear leaves the object inactive, so it is shown again first.
  if (direction == Direction::ToFadeColor) image->gameObject().SetActive(true);
  // Starting from the current colour lets a fade that interrupts another continue without a jump.
  const Color from = image->color();
  const Color to = direction == Direction::ToFadeColor ? fadeColor : Color::Clear();
  Ref<Image> ref(image);
  auto& tween = Tweens::Value<float>(engine(), 0.0f, 1.0f, time, [ref, from, to](const float& t) {
    if (ref) ref->SetColor(Color::Lerp(from, to, t));
  });
  tween.SetEase(Ease::Linear).SetTarget(image);
  auto forget = WhileAlive(this, [this] { observableFade_.reset(); });
  tween.OnComplete([ref, forget, direction, to, onComplete = std::move(onComplete)]() mutable {
    // Must precede onComplete: a callback that starts another fade would otherwise have its new
    // handle erased.
    forget();
    if (ref) {
      ref->SetColor(to);
      if (direction == Direction::ToClear) ref->gameObject().SetActive(false);
    }
    if (onComplete) onComplete();
  });
  observableFade_ = tween.weak_from_this();
}

}  // namespace nk
