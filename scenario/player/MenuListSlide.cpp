/*
 * Slides the menu list between its closed and open places. SetSlide and SlideCancel only raise
 * slideIn or slideOut; Update turns a raised flag into a tween, and the tween's completion drops
 * the flag and records the new state. Until then GetMoveEnd is false and new requests are ignored.
 */
#include "scenario/player/MenuListSlide.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"
#include "scenario/script/AdvDefine.h"

namespace nk {

void MenuListSlide::Start() {
  // Wherever the list lies at this moment becomes its closed place.
  if (RectTransform* rt = rectTransform.get()) initialPos = rt->anchoredPosition;
  movePos = {movePosX, movePosY};
}

void MenuListSlide::SetSlide() {
  if (!GetMoveEnd()) return;
  if (slideState) {
    slideOut = true;
  } else {
    slideIn = true;
  }
}

void MenuListSlide::SlideCancel() {
  if (slideState && GetMoveEnd()) slideOut = true;
}

void MenuListSlide::Move(Vec2 to, bool opening) {
  // Update calls this every frame while a flag is raised; moving_ keeps that to one tween.
  if (moving_) return;
  RectTransform* rt = rectTransform.get();
  if (!rt) return;
  // The callbacks run on later frames, so they hold Refs and check them before use.
  Ref<RectTransform> target(rt);
  Ref<MenuListSlide> self(this);
  moving_ = true;
  Tweens::To<Vec2>(
                     engine(), [target] { return target ? target->anchoredPosition : Vec2{}; },
                     [target](const Vec2& p) {
                       if (RectTransform* r = target.get()) r->anchoredPosition = p;
                     },
                     to, kSlideSeconds)
                     .SetEase(Ease::OutCubic)
                     .SetTarget(&rt->gameObject())
                     .OnComplete([self, opening] {
                       MenuListSlide* s = self.get();
                       if (!s) return;
                       s->moving_ = false;
                       (opening ? s->slideIn : s->slideOut) = false;
                       s->slideState = opening;
                       const SpritePtr& look = s->menuButtonSprite[opening ? 1 : 0];
                       if (Image* image = s->menuButtonImage.get(); image && look) image->SetSprite(look);
                     });
}

void MenuListSlide::Update() {
  if (slideIn && !slideOut) Move(movePos, true);
  if (slideOut && !slideIn) Move(initialPos, false);
  if (AdvDefine::Of(engine())._isSkip && slideState && GetMoveEnd()) slideOut = true;
}

}  // namespace nk
