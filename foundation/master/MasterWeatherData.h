// One area of the weather screen's city list: id, city and prefecture. The rows feed the
// recycled city list directly, as its row data.
#pragma once

#include <string>

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/fields/Fields.h"

namespace nk {

struct MasterWeatherData : IUIScrollContentData {
  int id = 0;
  std::string city_name;
  std::string city_kenn;

  int ID() const { return id; }
  const std::string& CityName() const { return city_name; }
  const std::string& CityKen() const { return city_kenn; }

  NK_FIELDS(id, city_name, city_kenn)
};

}  // namespace nk
