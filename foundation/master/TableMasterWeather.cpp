#include "foundation/master/TableMasterWeather.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace nk {
namespace {

template <class T>
void ReadKey(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) it->get_to(field);
}

}  // namespace

void from_json(const nlohmann::json& json, MasterWeatherData& area) {
  ReadKey(json, "id", area.id);
  ReadKey(json, "city_name", area.city_name);
  ReadKey(json, "city_kenn", area.city_kenn);
}

void from_json(const nlohmann::json& json, TableMasterWeather& table) {
  ReadKey(json, "data", table.data);
}

std::string TableMasterWeather::GatAreaName(int id) const {
  for (const MasterWeatherData& area : data)
    if (area.id == id) return area.city_kenn + " " + area.city_name;
  Log::Error("area id:{} is not exist", id);
  return {};
}

}  // namespace nk
