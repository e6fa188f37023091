// The touch surface of a todo row: it hands the pointer's down, up, enter, exit and click to
// its row. A drag that starts on it belongs to the row while the row is held or lifted, so
// the list does not scroll under a lifted row; a drag that starts before the hold has
// lifted the row gives up the hold and scrolls the list, as a swipe over a list does.
#pragma once

#include "platform/canvas/PointerHandler.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class TodoScrollView;

class TodoTapArea final : public Cloneable<TodoTapArea>, public PointerHandler {
 public:
  Ref<TodoScrollView> todoScrollView;
  // The list's scroll view, which a swipe that lifts nothing goes to.
  Ref<ScrollRect> scroll;

  HandlerRoles handledRoles() const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void RemapReferences(const CloneMap& map) override;

 private:
  // The drag under way went to the list.
  bool scrolling_ = false;
};

}  // namespace nk
