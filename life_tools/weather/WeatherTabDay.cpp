/*
 * Fills one day's hourly rows and the advice above them from the cache when the tab becomes
 * active, and clears the rows when it is left. The rows show rounded values, while the advice
 * levels are worked out from the unrounded ones through WeatherMenu. The advice needs both the
 * hourly and the daily list, so the rows can show without it.
 */
#include "life_tools/weather/WeatherTabDay.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/weather/WeatherMenu.h"
#include "life_tools/weather/WeatherReading.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Now.h"

namespace nk {

void WeatherTabDay::OnContentActive() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  // Hidden first, so that each early return below leaves no old advice on the screen.
  if (header) header->SetActiveContent(false);
  const RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) return;
  const CacheRepository& cache = repositories->cacheRepository;
  const auto& hours = dayType == DayType::Today ? cache.weatherTimeApiCacheToday : cache.weatherTimeApiCacheTomorrow;
  if (!hours) return;
  const DateTime today = LocalNow(engine().clock()).Date();
  for (std::size_t i = 0; i < weatherInfo.size(); ++i) {
    WeatherInfoTime* row = weatherInfo[i].get();
    if (!row) continue;
    if (i >= hours->size()) {
      row->gameObject().SetActive(false);
      continue;
    }
    const WeatherReading::Row& entry = (*hours)[i];
    const auto time = WeatherReading::When(entry, "weather_time", today);
    const auto it = entry.find("temperature");
    const auto rain = entry.find("precipProbability");
    const auto tempature = it == entry.end() ? std::nullopt : WeatherReading::Degrees(it->second);
    const auto humidity = rain == entry.end() ? std::nullopt : WeatherReading::Percent(rain->second);
    const auto weather = WeatherReading::IntOf(entry, "weather");
    // One missing value hides the whole row; the other rows keep their places.
    if (!time || !tempature || !humidity || !weather) {
      row->gameObject().SetActive(false);
      continue;
    }
    row->SetInfo(*time, *tempature, *humidity, *weather);
    row->gameObject().SetActive(true);
  }

  // The daily list is sorted by date and asked for from today on, so tomorrow is taken from index
  // 1.
  const std::size_t day = dayType == DayType::Today ? 0 : 1;
  if (!header || !cache.weatherDailyApiCache || cache.weatherDailyApiCache->size() <= day) return;
  const WeatherReading::Row* noon = nullptr;
  for (const WeatherReading::Row& entry : *hours) {
    const auto it = entry.find("weather_time");
    // Compares the raw text, so noon has to be written exactly like this.
    if (it != entry.end() && it->second == "12:00:00") {
      noon = &entry;
      break;
    }
  }
  if (!noon) return;
  const WeatherReading::Row& daily = (*cache.weatherDailyApiCache)[day];
  // Not rounded: 19.6 shows as 20 in its row but gives outerwear level 7, since it is below 20.
  const auto noonTempature = WeatherReading::SingleOf(*noon, "temperature");
  const auto rainChance = WeatherReading::SingleOf(daily, "precipProbability");
  const auto date = WeatherReading::When(daily, "weather_date", today);
  const auto code = WeatherReading::IntOf(daily, "weather_code");
  if (!noonTempature || !rainChance || !date || !code) return;
  // GetRainy works in percent: a chance of 0.45 becomes 45 and gives level 5.
  const float percent = *rainChance * 100.0f;
  header->SetInfo(*date, *code, WeatherMenu::GetRainy(percent), WeatherMenu::GetOuter(*noonTempature));
  header->SetActiveContent(true);
}

void WeatherTabDay::OnContentDeactive() {
  for (const Ref<WeatherInfoTime>& row : weatherInfo) {
    if (!row) continue;
    row->Clear();
    row->gameObject().SetActive(false);
  }
}

}  // namespace nk
