// The holiday table's component (defaults until parsed: an empty map, false).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/HolidayMaster.h"

namespace nk {

class HolidayMasterComponents : public DataTable<HolidayMaster> {
 public:
  std::unique_ptr<HolidayMaster> Parse(std::string_view text) override;

  std::map<DateTime, std::string> GetHolidayData(DateTime date);
  bool GetIsContainsKey(DateTime date);
};

}  // namespace nk
