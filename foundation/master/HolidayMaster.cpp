#include "foundation/master/HolidayMaster.h"

#include <fmt/format.h>

#include "foundation/master/MasterDataError.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

bool SameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

}  // namespace

std::map<DateTime, std::string> HolidayMaster::GetHolidayData(DateTime datetime) const {
  std::map<DateTime, std::string> month;
  for (const HolidayMasterData& row : table) {
    if (!SameMonth(row.date, datetime)) continue;
    if (!month.emplace(row.date, row.name).second)
      throw MasterDataError(fmt::format("HolidayMaster: two holidays on {}", FormatDateTime(row.date, kDateFormat)));
  }
  return month;
}

bool HolidayMaster::ContainsKey(DateTime date) const {
  for (const HolidayMasterData& row : table)
    if (SameMonth(row.date, date)) return true;
  return false;
}

void HolidayMaster::Add(CSVParser::Cells cells) {
  std::optional<DateTime> date = ParseDateTimeExact(cells[0], kDateFormat);
  if (!date) throw MasterDataError(fmt::format("not a date of the form {}: \"{}\"", kDateFormat, cells[0]));
  table.push_back({*date, std::string(cells[1])});
}

}  // namespace nk
