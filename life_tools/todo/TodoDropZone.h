// One half of a todo row that takes the drop of a lifted row: the upper half (zone 0) lands
// it above the row, the lower half (zone 1) below. It takes the pointer only while the row
// lets it (TodoScrollView switches its picture's raycast each frame).
#pragma once

#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class TodoScrollView;

class TodoDropZone final : public Cloneable<TodoDropZone>, public PointerHandler {
 public:
  Ref<TodoScrollView> todoScrollView;
  int zone = 0;

  HandlerRoles handledRoles() const override { return {HandlerRole::Drop}; }
  void OnDrop(PointerEventData& e) override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace nk
