// What the two number wheels share: each is the content of a scroll view (found among its
// ancestors, its parent first), builds its items from a template with a text, follows a
// finger through TouchDown and TouchUp, and settles on an item by tweening the content to
// it and stopping the scroll view there.
#pragma once

#include <functional>
#include <list>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class TimeScrollWheel : public Component {
 public:
  // Seconds the wheel waits, slow and untouched, before it settles; and the settling time.
  static constexpr float kSettleDelay = 0.1f;
  static constexpr float kSettleDuration = 0.1f;

  // One item; its first text (inactive ones included) shows the item's label.
  Ref<RectTransform> itemTemplate;
  int templateCount = 0;
  // The items, top to bottom as currently arranged.
  std::list<Ref<RectTransform>> itemList;
  Vec3 def_pos;
  // The selected value; callers read it.
  int itemCnt = 0;
  // Item pitch in UI units.
  float height = 250;
  bool isTouch = false;
  // Seconds the wheel has been slow and untouched.
  float timer = 0;

  void TouchDown() { isTouch = true; }
  void TouchUp() { isTouch = false; }

  // The content's vertical offset: positive once it has moved up.
  float offset() const;
  // The scroll view this wheel is the content of; null when none (said once in the log).
  ScrollRect* scrollView();
  bool hasItems() const { return !itemList.empty(); }

 protected:
  explicit TimeScrollWheel(int defaultCount) : templateCount(defaultCount) {}

  // Makes count items from the template under the content, item i at sibling position i,
  // placed by place and labelled by label (no label: the template's text stays). False,
  // with an error line, when the template is missing or the pitch is not at least one unit.
  bool BuildItems(int count, const std::function<float(int)>& placeY, const std::function<int(int)>& label);
  // Tweens the content's vertical position to target, then stops the scroll view and puts
  // the content exactly there. A settle already running is dropped first.
  void SettleTo(float target);
  void StopSettling();
  RectTransform& content() const;

 private:
  Ref<ScrollRect> scroll_;
  bool missingScrollLogged_ = false;
};

}  // namespace nk
