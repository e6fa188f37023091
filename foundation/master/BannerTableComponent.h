// The banner table's component: a CSV Parse; the carousel walks `list` through Get.
#pragma once

#include <memory>

#include "foundation/master/BannerTable.h"
#include "foundation/master/DataTable.h"

namespace nk {

class BannerTableComponent : public DataTable<BannerTable> {
 public:
  std::unique_ptr<BannerTable> Parse(std::string_view text) override;
};

}  // namespace nk
