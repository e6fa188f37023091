// The empty base of a row of the recycled scroll list: each feature derives its row record
// from it, and the list refers to the caller's rows without copying them.
#pragma once

namespace nk {

class IUIScrollContentData {
 public:
  virtual ~IUIScrollContentData() = default;
};

}  // namespace nk
