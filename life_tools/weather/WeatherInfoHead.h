// The advice over a day's hourly rows: the day, its weather's icon, and the umbrella and
// outerwear advice, each a level shown on its gauge and as the text of its level.
#pragma once

#include "life_tools/weather/WeatherIcon.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/text/DateTime.h"

namespace nk {

class Localize;

class WeatherInfoHead final : public Component {
 public:
  Ref<GameObject> contentRootObject;
  Ref<Text> dateText;
  Ref<WeatherIcon> weatherIcon;
  Ref<Slider> rainSlider;
  Ref<Localize> rainText;
  Ref<Slider> clothSlider;
  Ref<Localize> clothText;

  // rain 1 to 11 (no 6), cloth 1 to 11: "weather_advice_umbrella_NN" and
  // "weather_advice_outer_NN".
  void SetInfo(DateTime date, int weather, int rain, int cloth);
  void SetActiveContent(bool active);
};

}  // namespace nk
