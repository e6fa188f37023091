/*
 * Builds the demo rows afresh each time the component is enabled and hands them to the list on the
 * same object.
 */
#include "ui/demo/ScrollSample.h"

#include <fmt/format.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/demo/ScrollSampleData.h"

namespace nk {

void ScrollSample::OnEnable() {
  auto* list = GetComponent<UIScrollContent>();
  if (!list) {
    Log::Error("{}: the list demo needs a recycled list on its object", gameObject().Path());
    return;
  }
  // The list is released before its rows are replaced, and initialized only once the new ones are
  // complete.
  list->Release();
  rows_.clear();
  for (int i = 0; i < kRowCount; ++i) rows_.push_back(std::make_shared<ScrollSampleData>(fmt::format("SampleName {}", i)));
  list->Initialize(rows_);
}

}  // namespace nk
