// Base of the UI parts that handle pointer events themselves: it takes every role of the
// event system but the potential-drag one, and does nothing with them, so a subclass
// overrides only what it needs (calling the base first). The select flag is its only state.
#pragma once

#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk {

class AppTouch : public Component, public PointerHandler {
 public:
  // Cleared when the object is selected, set by each update-selected event after that.
  bool _UpdateSelected = false;

  HandlerRoles handledRoles() const override;

  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnDrop(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
  void OnMove(AxisEventData&) override {}
  void OnSelect(BaseEventData&) override { _UpdateSelected = false; }
  void OnDeselect(BaseEventData&) override {}
  void OnUpdateSelected(BaseEventData&) override { _UpdateSelected = true; }
  void OnSubmit(BaseEventData&) override {}
  void OnCancel(BaseEventData&) override {}
};

}  // namespace nk
