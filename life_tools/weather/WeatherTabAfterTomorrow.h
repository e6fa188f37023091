// The tab of the week: one row per daily entry, today's first; rows past the list stay
// hidden.
#pragma once

#include <vector>

#include "life_tools/weather/WeatherInfoDay.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Ref.h"
#include "ui/list/UITabContent.h"

namespace nk {

class WeatherTabAfterTomorrow final : public UITabContent {
 public:
  Ref<ScrollRect> scroll;
  std::vector<Ref<WeatherInfoDay>> weatherInfo;

  void OnContentActive() override;
  void OnContentDeactive() override;
};

}  // namespace nk
