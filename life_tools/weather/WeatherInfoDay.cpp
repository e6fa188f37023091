/*
 * Writes one day's forecast into its labels and icon, skipping those not set; Clear empties the
 * same parts.
 */
#include "life_tools/weather/WeatherInfoDay.h"

#include <string>

#include "platform/text/DateTimeFormat.h"

namespace nk {

void WeatherInfoDay::SetInfo(DateTime date, int tempatureMin, int tempatureMax, int weather) {
  if (icon) icon->SetWeather(weather);
  if (dayText) dayText->SetText(FormatDateTime(date, "MM/dd(ddd)"));
  if (tempatureMinText) tempatureMinText->SetText(std::to_string(tempatureMin));
  if (tempatureMaxText) tempatureMaxText->SetText(std::to_string(tempatureMax));
}

// The row's own object stays active; only the icon hides its object.
void WeatherInfoDay::Clear() {
  if (icon) icon->Clear();
  for (Text* text : {dayText.get(), tempatureMinText.get(), tempatureMaxText.get()})
    if (text) text->SetText({});
}

}  // namespace nk
