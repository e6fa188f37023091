/*
 * Writes one hour's forecast into its labels and icon, skipping those not set.
 */
#include "life_tools/weather/WeatherInfoTime.h"

#include <string>

#include "platform/text/DateTimeFormat.h"

namespace nk {

void WeatherInfoTime::SetInfo(DateTime time, int tempature, int humidity, int weather) {
  if (icon) icon->SetWeather(weather);
  if (timeText) timeText->SetText(FormatDateTime(time, "HH:mm"));
  if (tempatureText) tempatureText->SetText(std::to_string(tempature));
  if (humidityText) humidityText->SetText(std::to_string(humidity));
}

// Blanks the texts and drops the icon's picture, including one still loading.
void WeatherInfoTime::Clear() {
  if (icon) icon->Clear();
  for (Text* text : {timeText.get(), tempatureText.get(), humidityText.get()})
    if (text) text->SetText({});
}

}  // namespace nk
