// The demo of the recycled list: fifty rows named "SampleName 0" to "SampleName 49", shown
// through the list on the same object each time the demo shows (the list lets its views go
// when hidden). It owns the rows, and lives and dies with the list.
#pragma once

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/core/Component.h"
#include "ui/list/UIScrollContent.h"

namespace nk {

class ScrollSample final : public Component {
 public:
  static constexpr int kRowCount = 50;

  const UIScrollContentDataList& rows() const { return rows_; }

 protected:
  void OnEnable() override;

 private:
  UIScrollContentDataList rows_;
};

}  // namespace nk
