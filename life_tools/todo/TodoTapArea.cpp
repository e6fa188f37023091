/*
 * Splits the pointer events of a row's surface between two receivers: presses, crossings and
 * clicks go to the row, drags to the list's scroll view. Which drags scroll is settled once, in
 * OnBeginDrag, and kept in scrolling_ until the drag ends, so the list gets no move or end without
 * its begin.
 */
#include "life_tools/todo/TodoTapArea.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/todo/TodoScrollView.h"

namespace nk {

HandlerRoles TodoTapArea::handledRoles() const {
  return {HandlerRole::PointerDown, HandlerRole::PointerUp,    HandlerRole::PointerEnter,
          HandlerRole::PointerExit, HandlerRole::PointerClick, HandlerRole::InitializePotentialDrag,
          HandlerRole::BeginDrag,   HandlerRole::Drag,         HandlerRole::EndDrag};
}

void TodoTapArea::OnPointerDown(PointerEventData&) {
  if (todoScrollView) todoScrollView->PointerDown();
}

void TodoTapArea::OnPointerUp(PointerEventData&) {
  if (todoScrollView) todoScrollView->PointerUp();
}

void TodoTapArea::OnPointerEnter(PointerEventData&) {
  if (todoScrollView) todoScrollView->PointerEnter();
}

void TodoTapArea::OnPointerExit(PointerEventData&) {
  if (!todoScrollView) return;
  todoScrollView->SelectPointerExit();
  todoScrollView->DropPointerExit();
}

void TodoTapArea::OnPointerClick(PointerEventData&) {
  if (todoScrollView) todoScrollView->PointerClick();
}

// Passed on unconditionally, since whether the drag scrolls is decided only in OnBeginDrag.
void TodoTapArea::OnInitializePotentialDrag(PointerEventData& e) {
  if (scroll) scroll->OnInitializePotentialDrag(e);
}

void TodoTapArea::OnBeginDrag(PointerEventData& e) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // isMoveContent is shared by the rows through the user record; while it is set, or without a
  // record, the drag stays away from the list.
  scrolling_ = scroll && user && !user->isMoveContent;
  if (!scrolling_) return;
  // A swipe is no hold: the row stays where it is.
  if (todoScrollView) todoScrollView->SelectPointerExit();
  scroll->OnBeginDrag(e);
}

void TodoTapArea::OnDrag(PointerEventData& e) {
  if (scrolling_ && scroll) scroll->OnDrag(e);
}

void TodoTapArea::OnEndDrag(PointerEventData& e) {
  if (scrolling_ && scroll) scroll->OnEndDrag(e);
  // Cleared even when the scroll view is gone, so the next drag starts undecided.
  scrolling_ = false;
}

void TodoTapArea::RemapReferences(const CloneMap& map) {
  map.Remap(todoScrollView);
  map.Remap(scroll);
}

}  // namespace nk
