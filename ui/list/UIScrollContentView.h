// Base of a row view of the recycled scroll list: the list rebinds it to a data row as the
// user scrolls, and the subclass fills its texts and images from the row's record. A
// subclass is Cloneable, since the list makes its views from a template.
#pragma once

#include <memory>

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/core/Component.h"

namespace nk {

class UIScrollContentView : public Component {
 public:
  // The data row shown; below 0 or past the rows while the view is hidden.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

  // Sets Index, then lets the subclass show data unless it is null.
  void UpdateContent(int index, const std::shared_ptr<IUIScrollContentData>& data);

 protected:
  virtual void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& /*data*/) {}

 private:
  int index_ = 0;
};

}  // namespace nk
