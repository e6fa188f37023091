// The look of the weather screen and its area choice, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "Weather": the area "WeatherCity" with "WeatherCityChange", the tabs "WeatherTabToday",
// "WeatherTabTomorrow" and "WeatherTabWeek" over their pages (the advice "WeatherHead" and
// the rows "WeatherTime0"..., the days "WeatherDay0"...); the dialog "WeatherAreaDialog"
// with its rows "WeatherAreaRow" and "WeatherAreaClose". The help dialog's first close on
// this screen opens the area choice through it.
void AddWeatherScreen(const HomeScreenParts& home);

}  // namespace nk
