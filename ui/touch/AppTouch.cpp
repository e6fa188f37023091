/*
 * Declares the sixteen event roles an AppTouch takes, one for each handler the class overrides, so
 * the list and the handlers have to change together.
 */
#include "ui/touch/AppTouch.h"

namespace nk {

HandlerRoles AppTouch::handledRoles() const {
  return {HandlerRole::PointerEnter, HandlerRole::PointerExit, HandlerRole::PointerDown, HandlerRole::PointerUp,
          HandlerRole::PointerClick, HandlerRole::BeginDrag,   HandlerRole::EndDrag,     HandlerRole::Drag,
          HandlerRole::Drop,         HandlerRole::Scroll,      HandlerRole::Move,        HandlerRole::Select,
          HandlerRole::Deselect,     HandlerRole::UpdateSelected, HandlerRole::Submit,   HandlerRole::Cancel};
}

}  // namespace nk
