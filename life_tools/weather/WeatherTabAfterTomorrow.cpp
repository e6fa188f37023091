/*
 * Fills the week's rows from the cached daily list when the tab becomes active and empties them
 * when it is left. Row i shows entry i of the list, which WeatherMenu has already sorted by date.
 * Nothing is fetched here.
 */
#include "life_tools/weather/WeatherTabAfterTomorrow.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/weather/WeatherReading.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Now.h"

namespace nk {

void WeatherTabAfterTomorrow::OnContentActive() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  const RepositoryManager* repositories = RepositoryManager::InScene(engine());
  // Without a cached list the rows are left as they are, hidden since they were built or last
  // cleared.
  if (!repositories || !repositories->cacheRepository.weatherDailyApiCache) return;
  const auto& days = *repositories->cacheRepository.weatherDailyApiCache;
  const DateTime today = LocalNow(engine().clock()).Date();
  for (std::size_t i = 0; i < weatherInfo.size(); ++i) {
    WeatherInfoDay* row = weatherInfo[i].get();
    if (!row) continue;
    if (i >= days.size()) {
      row->gameObject().SetActive(false);
      continue;
    }
    const WeatherReading::Row& entry = days[i];
    const auto date = WeatherReading::When(entry, "weather_date", today);
    const auto low = entry.find("temp_min");
    const auto high = entry.find("temp_max");
    const auto lowest = low == entry.end() ? std::nullopt : WeatherReading::Degrees(low->second);
    const auto highest = high == entry.end() ? std::nullopt : WeatherReading::Degrees(high->second);
    const auto code = WeatherReading::IntOf(entry, "weather_code");
    // A row needs all four values. An incomplete entry hides its own row, and the later ones don't
    // move up.
    if (!date || !lowest || !highest || !code) {
      row->gameObject().SetActive(false);
      continue;
    }
    row->SetInfo(*date, *lowest, *highest, *code);
    row->gameObject().SetActive(true);
  }
}

void WeatherTabAfterTomorrow::OnContentDeactive() {
  for (const Ref<WeatherInfoDay>& row : weatherInfo) {
    if (!row) continue;
    row->Clear();
    row->gameObject().SetActive(false);
  }
}

}  // namespace nk
