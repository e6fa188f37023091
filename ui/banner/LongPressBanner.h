// A banner page held down: it tells the carousel (which then neither advances nor settles),
// and after 0.5 s of real time fires onLongPress every 0.1 s until released. Released during
// a drag of the strip, it stays held until the drag ends.
#pragma once

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace nk {

class LongPressScroll;

class LongPressBanner final : public Cloneable<LongPressBanner>, public PointerHandler {
 public:
  ListenerList<> onLongPress;
  float intervalAction = 0.1f;
  float intervalInit = 0.5f;
  // Fire once at the press as well.
  bool callEventFirstPress = false;
  // Real time of the next firing.
  double nextTime = 0;
  // The drag view; unset, the first of the scene.
  Ref<LongPressScroll> scroll;
  // The page's parent, which carries the carousel; unset, the page's parent.
  Ref<GameObject> parentObj;

  bool isPressed() const { return isPressed_; }
  // Tell the carousel a page is held down, and released.
  void OnPpushDown();
  void OnPpushUp();
  // Ends a press: not pressed, and released.
  void EndPress();

  HandlerRoles handledRoles() const override { return {HandlerRole::PointerDown, HandlerRole::PointerUp}; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Update() override;

 private:
  double Now() const;

  bool isPressed_ = false;
  // When the press began, while its first firing is awaited; negative otherwise.
  double waitingSince_ = -1;
};

}  // namespace nk
