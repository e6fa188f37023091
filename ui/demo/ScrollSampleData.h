// A row of the demo list: a name.
#pragma once

#include <string>
#include <utility>

#include "foundation/scroll/IUIScrollContentData.h"

namespace nk {

class ScrollSampleData final : public IUIScrollContentData {
 public:
  explicit ScrollSampleData(std::string rowName) : name(std::move(rowName)) {}
  std::string name;
};

}  // namespace nk
