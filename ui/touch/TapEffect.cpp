/*
 * Polls the primary pointer each frame and, on the frame it goes down, places the effect and then
 * plays it.
 */
#include "ui/touch/TapEffect.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"

namespace nk {

void TapEffect::SetEffectActive(bool active) {
  if (tapEffect) tapEffect->gameObject().SetActive(active);
}

void TapEffect::Update() {
  if (!tapEffect) return;
  const InputSystem& input = InputSystem::Of(engine());
  if (!input.primaryDown()) return;
  GameObject& effect = tapEffect->gameObject();
  const Vec2 screen = input.primaryPosition();
  RectTransform* rect = RectTransform::Find(effect);
  GameObject* parent = effect.parent();
  RectTransform* parentRect = parent ? RectTransform::Find(*parent) : nullptr;
  // The conversion needs a rect on both the effect and its parent; when one is missing or
  // ScreenToLocal fails, the raw screen point becomes the local position.
  Vec2 local = screen;
  if (rect && parentRect && parentRect->ScreenToLocal(screen, local)) {
    rect->SetLocalPosition(Vec3(local.x, local.y, 0));
  } else {
    effect.transform().localPosition = Vec3(screen.x, screen.y, 0);
  }
  tapEffect->Play(ParticleChildren::Exclude);
}

}  // namespace nk
