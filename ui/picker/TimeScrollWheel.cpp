/*
 * Holds the mechanics of a wheel: finding the scroll view, cloning the items and tweening the
 * content. The content is this object's own RectTransform, so the position a tween writes is the
 * one offset() reads. Settle tweens carry the wheel as their target, which is how StopSettling
 * finds them.
 */
#include "ui/picker/TimeScrollWheel.h"

#include <fmt/format.h>

#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace nk {

RectTransform& TimeScrollWheel::content() const { return RectTransform::Require(gameObject()); }

float TimeScrollWheel::offset() const { return content().anchoredPosition.y; }

ScrollRect* TimeScrollWheel::scrollView() {
  if (ScrollRect* found = scroll_.get()) return found;
  GameObject* parent = gameObject().parent();
  scroll_ = parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
  // The search runs again on each call while nothing is found, so a wheel put under a scroll view
  // later still finds it; the flag only limits the logging.
  if (!scroll_ && !missingScrollLogged_) {
    missingScrollLogged_ = true;
    Log::Error("{}: a number wheel needs a scroll view above it", gameObject().Path());
  }
  return scroll_.get();
}

bool TimeScrollWheel::BuildItems(int count, const std::function<float(int)>& placeY,
                                 const std::function<int(int)>& label) {
  RectTransform* templ = itemTemplate.get();
  if (!templ) {
    Log::Error("{}: a number wheel without an item template", gameObject().Path());
    return false;
  }
  // Written as a negated comparison so that a NaN pitch is refused as well.
  if (!(height >= 1)) {
    Log::Error("{}: a number wheel's item pitch must be at least 1, not {}", gameObject().Path(), height);
    return false;
  }
  const Vec3 from = templ->localPosition();
  for (int i = 0; i < count; ++i) {
    GameObject& copy = GameObject::Instantiate(templ->gameObject(), &gameObject());
    copy.SetSiblingIndex(i);
    // The copy is activated explicitly, so the template itself may be an inactive object.
    copy.SetActive(true);
    RectTransform& item = RectTransform::Require(copy);
    item.SetLocalPosition({from.x, placeY(i), from.z});
    if (label)
      if (Text* text = copy.GetComponentInChildren<Text>(Inactive::Include)) text->SetText(fmt::format("{:02}", label(i)));
    itemList.emplace_back(&item);
  }
  return true;
}

void TimeScrollWheel::SettleTo(float target) {
  // Dropping the earlier tween first keeps two tweens from writing the same position in one frame.
  StopSettling();
  RectTransform& rect = content();
  Tweens::To<float>(
      engine(), [&rect] { return rect.anchoredPosition.y; }, [&rect](const float& y) { rect.anchoredPosition.y = y; },
      target, kSettleDuration)
      .SetEase(Ease::InSine)
      .SetTarget(this)
      .OnComplete([this, target] {
        // The scroll view is stopped before the exact position is written, so leftover speed does
        // not carry the content off the target.
        if (ScrollRect* scroll = scrollView()) scroll->StopMovement();
        content().anchoredPosition.y = target;
      });
}

void TimeScrollWheel::StopSettling() { Tweens::Kill(engine(), this); }

}  // namespace nk
