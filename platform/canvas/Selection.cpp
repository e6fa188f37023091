/*
 * Swaps the selected object between two events: deselect handlers still see the old one as
 * selected, select handlers already see the new one. Selecting the current object again sends
 * nothing, and null just clears the selection.
 */
#include "platform/canvas/Selection.h"

#include "platform/canvas/ExecuteEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

Selection::Selection(Engine&) {}


void Selection::Select(GameObject* object) {
  if (selecting_) {
    Log::Warning("Selection: a select or deselect handler tried to select '{}'", object ? object->name() : "");
    return;
  }
  if (object == selected_.get()) return;
  selecting_ = true;
  BaseEventData data;
  ExecuteEvents::Execute(selected_.get(), HandlerRole::Deselect, data);
  selected_ = object;
  data.Reset();
  ExecuteEvents::Execute(object, HandlerRole::Select, data);
  selecting_ = false;
}

}  // namespace nk
