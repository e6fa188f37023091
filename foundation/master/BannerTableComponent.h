// The banner table's component: the base CSV Parse; the carousel walks `list` through Get.
#pragma once

#include "foundation/master/BannerTable.h"
#include "foundation/master/DataTable.h"

namespace nk {

class BannerTableComponent : public DataTable<BannerTable> {};

}  // namespace nk
