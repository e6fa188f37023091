/*
 * Starts tweens that move, fade or recolour a UI element. Each tween reads and writes its target
 * through a Ref that it checks on every call, so one that outlives its element does nothing. The
 * calls return at once and the change runs over the following frames.
 */
#include "ui/widgets/UIContorller.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace nk {
namespace {

// Logs a missing rectangle, so callers just return on null.
RectTransform* NeedRect(const UIContorller& self) {
  RectTransform* rect = self.Rect();
  if (!rect) Log::Error("{}: '{}'", UIContorller::kNoRect, self.gameObject().Path());
  return rect;
}

}  // namespace

void UIContorller::SetPoint(float x, float y) {
  if (RectTransform* rect = NeedRect(*this)) rect->anchoredPosition = {x, y};
}

void UIContorller::Move(float time, float x, float y, float z) {
  RectTransform* rect = NeedRect(*this);
  if (!rect) return;
  Ref<RectTransform> target(rect);
  const Vec3 end(x, y, z);
  // The tween joins two sources in one vector: x and y are the anchored position, z is the local
  // depth.
  Tweens::To<Vec3>(
      engine(),
      [target] { return target ? Vec3(target->anchoredPosition.x, target->anchoredPosition.y, target->localPosition().z) : Vec3(); },
      [target](const Vec3& p) {
        if (!target) return;
        target->anchoredPosition = p.xy();
        // The anchored position has no depth, so z goes to the transform itself.
        target->gameObject().transform().localPosition.z = p.z;
      },
      end, time)
      .SetEase(Ease::InOutQuint)
      .SetTarget(rect);
}

void UIContorller::ChangeAlpha(float alpha, float time) {
  if (!NeedRect(*this)) return;
  // A canvas group takes precedence because it fades the children too; the return below leaves the
  // graphic's own alpha alone.
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
    Ref<CanvasGroup> target(group);
    Tweens::To<float>(
        engine(), [target] { return target ? target->alpha() : 0.0f; },
        [target](const float& a) {
          if (target) target->SetAlpha(a);
        },
        alpha, time)
        .SetEase(Ease::Linear)
        .SetTarget(group);
    return;
  }
  if (Graphic* graphic = GetComponent<Graphic>()) {
    Ref<Graphic> target(graphic);
    Tweens::To<float>(
        engine(), [target] { return target ? target->color().a : 0.0f; },
        [target](const float& a) {
          if (!target) return;
          // The colour is read anew at each step, so a change to its red, green or blue made
          // meanwhile is kept.
          Color c = target->color();
          c.a = a;
          target->SetColor(c);
        },
        alpha, time)
        .SetEase(Ease::Linear)
        .SetTarget(graphic);
  }
}

void UIContorller::ChangeColorText(Color color, float time) {
  Text* text = gameObject().GetComponentInChildren<Text>();
  if (!text) {
    Log::Error("UIContorller on '{}' has no text to colour", gameObject().Path());
    return;
  }
  Ref<Text> target(text);
  // All four channels move, so the alpha of the given colour counts as well.
  Tweens::To<Color>(
      engine(), [target] { return target ? target->color() : Color(); },
      [target](const Color& c) {
        if (target) target->SetColor(c);
      },
      color, time)
      .SetEase(Ease::Linear)
      .SetTarget(text);
}

void UIContorller::MoveAlpha(float time, float x, float y, float z, float alpha) {
  // Two separate tweens of equal length, so the fade and the move end together.
  ChangeAlpha(alpha, time);
  Move(time, x, y, z);
}

}  // namespace nk
