/*
 * Plays a fade as an animator state machine and copies the result onto a canvas group. Controller
 * builds the four states and the ways between them; AlphaOf turns the current state and its
 * progress into an alpha; Update reads the animator and writes that alpha to the group, doing
 * nothing if either component is absent.
 */
#include "alarm_sleep/SleepDarkLook.h"

#include <algorithm>

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/GameObject.h"

namespace nk {

std::shared_ptr<const AnimatorController> SleepDarkLook::Controller() {
  using Mode = AnimatorConditionMode;
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Hidden";
  controller->parameters = {{.name = "Open", .type = AnimatorParameterType::Bool},
                            {.name = "Close", .type = AnimatorParameterType::Bool}};
  controller->states = {{.name = "Hidden", .length = 1, .loop = true},
                        {.name = "Opening", .length = kOpenSeconds},
                        {.name = "Shown", .length = 1, .loop = true},
                        {.name = "Closing", .length = kCloseSeconds}};
  const AnimatorCondition open{.parameter = "Open", .mode = Mode::If};
  const AnimatorCondition close{.parameter = "Close", .mode = Mode::If};
  // Someone who sets one bool has to clear the other: with both true, Opening and Closing would
  // keep handing over to each other. The last two transitions carry no condition and fire when
  // their state has played through.
  controller->transitions = {
      {.from = "Hidden", .to = "Opening", .conditions = {open}},
      {.from = "Closing", .to = "Opening", .conditions = {open}},
      {.from = "Opening", .to = "Closing", .conditions = {close}},
      {.from = "Shown", .to = "Closing", .conditions = {close}},
      {.from = "Opening", .to = "Shown", .exitTime = 1.0f},
      {.from = "Closing", .to = "Hidden", .exitTime = 1.0f},
  };
  controller->Validate();
  return controller;
}

// Halfway through Closing, 0.25 of its 0.5 seconds, t is 0.5 and so is the alpha. Hidden, or a
// state with an unknown name, gives 0.
float SleepDarkLook::AlphaOf(const AnimatorStateInfo& state) {
  const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  if (state.IsName("Opening")) return t;
  if (state.IsName("Shown")) return 1;
  if (state.IsName("Closing")) return 1 - t;
  return 0;
}

void SleepDarkLook::Update() {
  const Animator* animator = GetComponent<Animator>();
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!animator || !group) return;
  group->SetAlpha(AlphaOf(animator->GetCurrentAnimatorStateInfo()));
}

}  // namespace nk
