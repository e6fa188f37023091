/*
 * Fills a row view's labels from the data it is given; null or data of another type leaves the
 * labels as they were.
 */
#include "ui/demo/ScrollSampleView.h"

#include <string>

#include "ui/demo/ScrollSampleData.h"

namespace nk {

void ScrollSampleView::OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) {
  const auto* row = dynamic_cast<const ScrollSampleData*>(data.get());
  if (!row) return;
  if (indexText) indexText->SetText(std::to_string(Index()));
  if (nameText) nameText->SetText(row->name);
}

}  // namespace nk
