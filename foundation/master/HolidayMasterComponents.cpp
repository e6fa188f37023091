/*
 * Connects the holiday table to its component: Parse builds the table from CSV text, and each
 * getter hands Answer a default result and the lookup to run on the table.
 */
#include "foundation/master/HolidayMasterComponents.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<HolidayMaster> HolidayMasterComponents::Parse(std::string_view text) {
  return CsvTableReader::Read<HolidayMaster>(text, 2, [](HolidayMaster& t, CsvTableReader::Record r) { t.Add(r); });
}

std::map<DateTime, std::string> HolidayMasterComponents::GetHolidayData(DateTime date) {
  // date is captured by value, so the lambda does not depend on this call's parameter.
  return Answer<std::map<DateTime, std::string>>({}, [date](HolidayMaster& t) { return t.GetHolidayData(date); });
}

bool HolidayMasterComponents::GetIsContainsKey(DateTime date) {
  return Answer(false, [date](HolidayMaster& t) { return t.ContainsKey(date); });
}

}  // namespace nk
