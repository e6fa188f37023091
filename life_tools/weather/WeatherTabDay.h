// The tab of today's or tomorrow's weather: the hourly rows from the cached hourly list, and
// over them the advice from the noon entry and the day's entry of the daily list. Rows past
// the list stay hidden; without a noon entry or the day's entry the advice stays hidden.
#pragma once

#include <vector>

#include "life_tools/weather/WeatherInfoHead.h"
#include "life_tools/weather/WeatherInfoTime.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Ref.h"
#include "ui/list/UITabContent.h"

namespace nk {

class WeatherTabDay final : public UITabContent {
 public:
  enum class DayType { Today = 0, Tomorrow = 1 };

  DayType dayType = DayType::Today;
  Ref<ScrollRect> scroll;
  Ref<WeatherInfoHead> header;
  std::vector<Ref<WeatherInfoTime>> weatherInfo;

  void OnContentActive() override;
  void OnContentDeactive() override;
};

}  // namespace nk
