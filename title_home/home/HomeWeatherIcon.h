// The weather button of the home screen: today's icon with the highest and the lowest
// temperature, rounded half to even, or the button's not-set look while no area is chosen
// (weather code 0), which says there is no forecast yet instead of temperatures.
#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class HomeWeatherIcon final : public Component {
 public:
  Ref<Text> highestTempatureText, lowestTempatureText;
  Ref<Text> highestUnitText, lowestUnitText;
  // Shown in the temperatures' place while no area is chosen: there is no forecast yet.
  Ref<Text> noForecastText;
  Ref<WeatherIconPort> weatherIcon;
  Ref<Image> buttonImage;
  SpritePtr notSetSprite, setSprite;

  void SetTemperature();
  // Temperatures outside these (in degrees Celsius) are no weather of this planet.
  static constexpr int kLowestCelsius = -100;
  static constexpr int kHighestCelsius = 100;
  // A temperature as the button writes it: the nearest integer, halves to the even one; "-"
  // for one outside the range above.
  static std::string TemperatureText(float celsius);
};

}  // namespace nk
