// The weather areas: one JSON object {"data": [{"id", "city_name", "city_kenn"}, ...]}, read
// by the tables' base JSON Parse through the field lists (missing keys leave the defaults,
// other keys are ignored).
#pragma once

#include <string>
#include <vector>

#include "foundation/master/MasterWeatherData.h"

namespace nk {

class TableMasterWeather {
 public:
  std::vector<MasterWeatherData> data;

  // "<city_kenn> <city_name>" of the first area with the id; for none, the empty text and
  // the error line "area id:<id> is not exist".
  std::string GatAreaName(int id) const;

  NK_FIELDS(data)
};

}  // namespace nk
