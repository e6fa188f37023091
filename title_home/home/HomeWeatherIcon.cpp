/*
 * Redraws the weather button from the shared user status, switching between a forecast and the
 * not-set look. Nothing here watches the status, so SetTemperature has to be called again after
 * the weather changes. Each part is checked on its own, so a button lacking some of them still
 * updates the rest.
 */
#include "title_home/home/HomeWeatherIcon.h"

#include <cmath>
#include <string>

#include "foundation/status/UserStatusManager.h"
#include "platform/text/Rounding.h"

namespace nk {

std::string HomeWeatherIcon::TemperatureText(float celsius) {
  const std::optional<int> degrees = RoundHalfEvenToInt(celsius);
  // The range is tested after rounding: 100.4 becomes 100 and is shown, 100.6 becomes 101 and
  // gives "-". A value with no integer result gives "-" as well.
  if (!degrees || *degrees < kLowestCelsius || *degrees > kHighestCelsius) return "-";
  return std::to_string(*degrees);
}

void HomeWeatherIcon::SetTemperature() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (highestTempatureText) highestTempatureText->SetText(TemperatureText(status.weather_highest_tempature));
  if (lowestTempatureText) lowestTempatureText->SetText(TemperatureText(status.weather_lowest_tempature));
  const bool forecast = status.weather_weather != 0;
  for (Text* t : {highestTempatureText.get(), lowestTempatureText.get(), highestUnitText.get(), lowestUnitText.get()})
    if (t) t->gameObject().SetActive(forecast);
  if (noForecastText) noForecastText->gameObject().SetActive(!forecast);
  if (forecast) {
    if (buttonImage) buttonImage->SetSprite(setSprite);
    if (weatherIcon) {
      weatherIcon->gameObject().SetActive(true);
      weatherIcon->SetWeather(status.weather_weather);
    }
    return;
  }
  if (buttonImage) buttonImage->SetSprite(notSetSprite);
  if (weatherIcon) weatherIcon->gameObject().SetActive(false);
}

}  // namespace nk
