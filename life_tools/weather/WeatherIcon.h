// The icon of a weather code (1 to 13), the picture "weather_icon_NN" of the content
// catalog, shown in the image on its object; the weather screen and the home's weather
// button use it.
#pragma once

#include <cstdint>

#include "platform/canvas/Image.h"
#include "platform/core/Ref.h"
#include "title_home/home/HomeScreenPorts.h"

namespace nk {

class WeatherIcon final : public WeatherIconPort {
 public:
  // Shows the object and loads the code's picture (once the object is active in the scene,
  // as when its screen opens); a later call's picture wins.
  void SetWeather(int weather) override;
  // Removes the picture and hides the object.
  void Clear();
  static std::string Address(int weather);

 protected:
  void OnEnable() override;

 private:
  Image* image();
  Task<void> Load(int weather, std::uint64_t request);

  Ref<Image> image_;
  std::uint64_t requests_ = 0;
  // The code whose picture waits for the object to be active; 0 for none.
  int pending_ = 0;
};

}  // namespace nk
