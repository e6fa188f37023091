// The holiday table's component (defaults until parsed: an empty map, false).
#pragma once

#include <map>
#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/HolidayMaster.h"

namespace nk {

class HolidayMasterComponents : public DataTable<HolidayMaster> {
 public:
  std::map<DateTime, std::string> GetHolidayData(DateTime date) {
    return Answer<std::map<DateTime, std::string>>({}, [date](HolidayMaster& t) { return t.GetHolidayData(date); });
  }
  bool GetIsContainsKey(DateTime date) {
    return Answer(false, [date](HolidayMaster& t) { return t.ContainsKey(date); });
  }
};

}  // namespace nk
