/*
 * Answers questions about one month by scanning all holiday rows, so the rows may stand in any
 * order. SameMonth decides for both lookups which rows count, and it compares the year too: May
 * 2024 does not match May 2025.
 */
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
    // emplace keeps an existing entry and reports false in second, which is how a repeated date is
    // noticed. A repeat in another month was skipped above and raises nothing here.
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

}  // namespace nk
