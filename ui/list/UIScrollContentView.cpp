/*
 * Rebinds a row view; with null data the index still changes, while the subclass keeps what it
 * last showed.
 */
#include "ui/list/UIScrollContentView.h"

namespace nk {

void UIScrollContentView::UpdateContent(int index, const std::shared_ptr<IUIScrollContentData>& data) {
  index_ = index;
  if (data) OnUpdateContent(data);
}

}  // namespace nk
