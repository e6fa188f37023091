/*
 * Fades a caption window in and out and holds the story back meanwhile. The fade tasks play a
 * named animator state and wait for it, while Update reads the animator's current state each frame
 * and turns it into the window's alpha, so the states themselves carry no curves. Both tasks set
 * IS_ANIMATION_FADE before they wait and clear it at the end. The cover goes up with the fade in
 * and comes down only after the fade out.
 */
#include "scenario/stage/AdvTelop.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/stage/AdvComponentEx.h"

namespace nk {

std::shared_ptr<const AnimatorController> AdvTelop::Controller() {
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Hidden";
  controller->states = {{"Hidden", 1, true, 1, {}, {}},
                        {FADE_IN_STATE_NAME, kStateSeconds, false, 1, {}, {}},
                        {"Shown", 1, true, 1, {}, {}},
                        {FADE_OUT_STATE_NAME, kStateSeconds, false, 1, {}, {}}};
  // Only the ways out of the two fades are transitions; a fade is entered by name, through
  // TelopFadeAnimation.
  controller->transitions = {{FADE_IN_STATE_NAME, "Shown", {}, 1.0f, false},
                             {FADE_OUT_STATE_NAME, "Hidden", {}, 1.0f, false}};
  return controller;
}

void AdvTelop::Awake() {
  if (Text* text = telopText.get()) {
    text->SetText({});
    text->SetFontSize(AdvDefine::MESSAGE_TEXT_SIZE);
  }
}

void AdvTelop::Update() {
  GameObject* window = telopWindow.get();
  Animator* animator = advTelopAnimator.get();
  if (!window || !animator) return;
  CanvasGroup* group = window->GetComponent<CanvasGroup>();
  if (!group) return;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // Clamped because normalized time can run past 1. A quarter of the way through, a fade in gives
  // alpha 0.25 and a fade out 0.75.
  const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  if (state.IsName(FADE_IN_STATE_NAME)) {
    group->SetAlpha(t);
  } else if (state.IsName(FADE_OUT_STATE_NAME)) {
    group->SetAlpha(1 - t);
  } else {
    group->SetAlpha(state.IsName("Shown") ? 1.0f : 0.0f);
  }
}

Task<void> AdvTelop::TelopFadeAnimation(std::string stateName) {
  co_await AdvComponentEx::PlayAnimatorStateAsync(advTelopAnimator, std::move(stateName));
}

Task<void> AdvTelop::OnTelopFadeIn(std::string message, float /*displayTime*/) {
  AdvDefine& define = AdvDefine::Of(engine());
  if (Image* cover = exclusionImage.get()) cover->gameObject().SetActive(true);
  define.IS_ANIMATION_FADE = true;
  if (GameObject* window = telopWindow.get()) window->SetActive(true);
  if (Text* text = telopText.get()) text->SetText(std::move(message));
  // The component may be destroyed during the waits below, so its own reference is checked before
  // going on.
  Ref<AdvTelop> self(this);
  co_await TelopFadeAnimation(FADE_IN_STATE_NAME);
  // The flag stays set through this rest as well, which gives the reader time before the story
  // moves on.
  co_await Seconds(kRestSeconds);
  if (self) define.IS_ANIMATION_FADE = false;
}

Task<void> AdvTelop::OnTelopFadeOut() {
  AdvDefine& define = AdvDefine::Of(engine());
  define.IS_ANIMATION_FADE = true;
  Ref<AdvTelop> self(this);
  co_await TelopFadeAnimation(FADE_OUT_STATE_NAME);
  if (!self) co_return;
  // Emptied only after the fade, so the line stays in view while it goes out.
  if (Text* text = telopText.get()) text->SetText({});
  if (GameObject* window = telopWindow.get()) window->SetActive(false);
  define.IS_ANIMATION_FADE = false;
  if (Image* cover = exclusionImage.get()) cover->gameObject().SetActive(false);
}

}  // namespace nk
