/*
 * Drives a graphic's alpha and scale from an animator state's progress. Update asks the animator
 * for its current state every frame and applies LookAt's result; OpenController builds a matching
 * controller.
 */
#include "ui/widgets/StateGlow.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Graphic.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"

namespace nk {

std::shared_ptr<const AnimatorController> StateGlow::OpenController(float seconds) {
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Idle";
  controller->parameters = {{.name = "Open", .type = AnimatorParameterType::Trigger}};
  controller->states = {{.name = "Idle", .length = 1, .loop = true}, {.name = "Open", .length = seconds}};
  // The trigger leads to Open from any state, and Open returns to Idle after its full length.
  controller->transitions = {
      {.from = "*", .to = "Open", .conditions = {{.parameter = "Open", .mode = AnimatorConditionMode::If}}},
      {.from = "Open", .to = "Idle", .exitTime = 1.0f}};
  controller->Validate();
  return controller;
}

StateGlow::Look StateGlow::LookAt(Style style, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (style) {
    case Style::Glint:
      // Alpha peaks at t = 0.3 and is back to 0.5 at t = 0.65, while the scale grows from 0.6 to
      // 1.4.
      return {t < 0.3f ? t / 0.3f : 1 - (t - 0.3f) / 0.7f, 0.6f + 0.8f * t};
    case Style::Ribbon:
      // The scale overshoots 1 before settling at t = 0.15; at t = 0.9 the alpha is 0.5.
      return {t > 0.8f ? 1 - (t - 0.8f) / 0.2f : 1, t < 0.15f ? Evaluate(Ease::OutBack, t / 0.15f) : 1};
  }
  return {0, 1};
}

void StateGlow::Update() {
  if (!animator) animator = GetComponent<Animator>();
  Graphic* graphic = GetComponent<Graphic>();
  if (!animator || !graphic) return;
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  const Look look = info.IsName(state) ? LookAt(style, info.normalizedTime) : Look{0, 1};
  Color color = graphic->color();
  color.a = look.alpha;
  graphic->SetColor(color);
  gameObject().transform().localScale = Vec3(look.scale, look.scale, 1);
}

}  // namespace nk
