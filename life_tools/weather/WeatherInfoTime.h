// One hourly row of a day's weather: the time ("HH:mm"), the temperature, the rain chance in
// percent and the weather's icon.
#pragma once

#include "life_tools/weather/WeatherIcon.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/text/DateTime.h"

namespace nk {

class WeatherInfoTime final : public Component {
 public:
  Ref<Text> timeText;
  Ref<Text> tempatureText;
  Ref<Text> humidityText;
  Ref<WeatherIcon> icon;

  void SetInfo(DateTime time, int tempature, int humidity, int weather);
  void Clear();
};

}  // namespace nk
