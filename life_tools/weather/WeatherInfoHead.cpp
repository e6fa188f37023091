/*
 * Shows a day's advice, using each level twice: as the gauge's value and as the number in a text
 * key.
 */
#include "life_tools/weather/WeatherInfoHead.h"

#include <fmt/format.h>

#include "foundation/master/Localize.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {

void WeatherInfoHead::SetInfo(DateTime date, int weather, int rain, int cloth) {
  if (weatherIcon) weatherIcon->SetWeather(weather);
  if (dateText) dateText->SetText(FormatDateTime(date, "MM/dd(ddd)"));
  if (rainSlider) rainSlider->SetValue(static_cast<float>(rain));
  // Padded to two digits: level 3 gives "weather_advice_umbrella_03", level 11 ends in "_11".
  if (rainText) rainText->UpdateKey(fmt::format("weather_advice_umbrella_{:02}", rain));
  if (clothSlider) clothSlider->SetValue(static_cast<float>(cloth));
  if (clothText) clothText->UpdateKey(fmt::format("weather_advice_outer_{:02}", cloth));
}

void WeatherInfoHead::SetActiveContent(bool active) {
  if (contentRootObject) contentRootObject->SetActive(active);
}

}  // namespace nk
