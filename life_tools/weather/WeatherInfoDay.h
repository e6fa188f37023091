// One row of the week's weather: the day ("MM/dd(ddd)", the weekday in Japanese), the lowest
// and highest temperatures and the weather's icon.
#pragma once

#include "life_tools/weather/WeatherIcon.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/text/DateTime.h"

namespace nk {

class WeatherInfoDay final : public Component {
 public:
  Ref<Text> dayText;
  Ref<Text> tempatureMinText;
  Ref<Text> tempatureMaxText;
  Ref<WeatherIcon> icon;

  void SetInfo(DateTime date, int tempatureMin, int tempatureMax, int weather);
  void Clear();
};

}  // namespace nk
