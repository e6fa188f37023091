// The empty base of a row of the recycled scroll list: each feature derives its row record
// from it, and the list refers to the caller's rows without copying them.
#pragma once

#include <memory>
#include <vector>

namespace nk {

class IUIScrollContentData {
 public:
  virtual ~IUIScrollContentData() = default;
};

// A feature's rows as it hands them to the list; a row may be null (its view stays as it was).
using UIScrollContentDataList = std::vector<std::shared_ptr<IUIScrollContentData>>;

}  // namespace nk
