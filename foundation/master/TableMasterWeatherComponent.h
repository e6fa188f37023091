// The weather areas' component: the base loading and JSON Parse, no getters of its own.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/TableMasterWeather.h"

namespace nk {

class TableMasterWeatherComponent : public DataTable<TableMasterWeather> {};

}  // namespace nk
