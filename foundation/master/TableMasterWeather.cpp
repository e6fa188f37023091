/*
 * Turns an area id into display text; an unknown id is logged rather than thrown, so callers need
 * no handler.
 */
#include "foundation/master/TableMasterWeather.h"

#include "foundation/master/TableRows.h"
#include "platform/core/Log.h"

namespace nk {

std::string TableMasterWeather::GatAreaName(int id) const {
  if (const MasterWeatherData* area = FindRow(data, &MasterWeatherData::id, id)) {
    return area->city_kenn + " " + area->city_name;
  }
  Log::Error("area id:{} is not exist", id);
  return {};
}

}  // namespace nk
