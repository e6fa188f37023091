// The public holidays of the calendar: a date (written yyyy/MM/dd, read in that fixed form
// whatever the machine's locale) and the holiday's display name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"
#include "platform/text/DateTime.h"

namespace nk {

class HolidayMaster {
 public:
  static constexpr const char* kDateFormat = "yyyy/MM/dd";

  struct HolidayMasterData {
    DateTime date;
    std::string name;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("date", self.date, kDateFormat);
      v.Field("name", self.name);
    }
  };

  std::vector<HolidayMasterData> table;

  // Every holiday in the year and month of datetime, by date. MasterDataError when two rows
  // of that month have the same date.
  std::map<DateTime, std::string> GetHolidayData(DateTime datetime) const;
  // Whether any holiday lies in the year and month of date (the day is not compared).
  bool ContainsKey(DateTime date) const;
  // Cells: date, name. MasterDataError for a date not in the fixed form.
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }
};

}  // namespace nk
