#include "life_tools/todo/TodoDropZone.h"

#include "life_tools/todo/TodoScrollView.h"

namespace nk {

void TodoDropZone::OnDrop(PointerEventData&) {
  if (todoScrollView) todoScrollView->Drop(zone);
}

void TodoDropZone::RemapReferences(const CloneMap& map) { map.Remap(todoScrollView); }

}  // namespace nk
