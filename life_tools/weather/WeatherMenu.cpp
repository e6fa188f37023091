/*
 * Decides when the forecast is fetched, stores it in the scene's cache repository and steers the
 * screen's dialogs and tabs. PrepareAsync writes the area's name and refreshes an old cache,
 * InitializeScreen selects today's tab, and OnOpen picks between help, greeting and area choice.
 * Closing the area dialog runs RefreshAfterChoice, which fetches whatever the cache's age. The tab
 * pages read the cache when they become active, so it has to be written before a tab is selected.
 * A city id of 0 means no area, and then nothing is fetched.
 */
#include "life_tools/weather/WeatherMenu.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/weather/WeatherAreaDialog.h"
#include "life_tools/weather/WeatherReading.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Now.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/TimeSpan.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

WeatherMenu::WeatherMenu()
    : FeatureMenu({.titleKey = kTitleKey,
                   .back = BackTo<HomeMenuManager>(),
                   .helpKey = "weather",
                   .helpPages = 1,
                   .companion = MovePoint::MenuOutLeft}) {}

// Each bound belongs to the level above it: 19.9 degrees gives 7 and 20 gives 8.
int WeatherMenu::GetOuter(float t) {
  if (t < 0) return 1;
  if (t < 5) return 2;
  if (t < 10) return 3;
  if (t < 13) return 4;
  if (t < 15) return 5;
  if (t < 18) return 6;
  if (t < 20) return 7;
  if (t < 25) return 8;
  if (t < 30) return 9;
  if (t < 35) return 10;
  return 11;
}

// Takes a percentage, not the fraction that the rows hold: 50 gives 7 and 98.9 gives 10, while 99
// and up give 11.
int WeatherMenu::GetRainy(float p) {
  if (p < 10) return 1;
  if (p < 20) return 2;
  if (p < 30) return 3;
  if (p < 40) return 4;
  if (p < 50) return 5;
  if (p < 70) return 7;
  if (p < 80) return 8;
  if (p < 90) return 9;
  if (p < 99) return 10;
  return 11;
}

// The comparison is strict, so a fetch made at 09:00 still counts as fresh at 10:00 and turns
// stale just after.
bool WeatherMenu::CacheIsStale(const CacheRepository& cache, DateTime deviceNow) {
  return cache.lastWeaterTodayApiCallTime < deviceNow - TimeSpan::FromHours(1);
}

Task<void> WeatherMenu::PrepareAsync() {
  if (UserStatusManager::Of(engine()).weather_city_id == 0) co_return;
  co_await ShowCity();
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) co_return;
  if (CacheIsStale(repositories->cacheRepository, LocalNow(engine().clock()))) co_await WeatherCheckApi(nullptr);
}

Task<void> WeatherMenu::ShowCity() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) co_return;
  // Lives in this coroutine's frame, so the lambda can write to it by reference while the read is
  // awaited. If the read throws, it stays empty and the label is blanked.
  std::string name;
  const int city = UserStatusManager::Of(engine()).weather_city_id;
  try {
    co_await tables->MasterWeather().GetCoroutine([&name, city](TableMasterWeather& table) { name = table.GatAreaName(city); });
  } catch (const std::exception& e) {
    Log::Error("Weather: the area table: {}", e.what());
  }
  if (cityText) cityText->SetText(name);
}

void WeatherMenu::InitializeScreen() {
  if (UserStatusManager::Of(engine()).weather_city_id != 0 && tab) tab->SetTabIndex(0);
}

void WeatherMenu::OnOpen() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  // While the flag is 0 only the help opens here; the area choice then follows from the hook that
  // AddWeatherScreen puts on the help dialog.
  if (user->weather_flag == 0) {
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
      dialogs->Open<HelpDialog>({.key = "weather", .num = 1});
    return;
  }
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (status.weather_city_id != 0) {
    // Character 3 asks for "vo_03_2005".
    if (SoundManager* sound = SoundManager::InScene(engine()))
      sound->PlayVoice(fmt::format("vo_{:02}_{}", status.character_id, kGreetingVoice));
    return;
  }
  CitySettingDialog();
  if (UserInformationRepository* record = RepositoryManager::UserOf(engine())) record->cityFirstSet = true;
}

void WeatherMenu::OnBack() {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
}

void WeatherMenu::CitySettingDialog() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return;
  // The close may come without a new choice; if an area was already set, it is then simply fetched
  // again.
  dialogs->Open<WeatherAreaDialog>(
      {.on_close = WhileAlive(this, [this] { StartTask(RefreshAfterChoice(), "WeatherMenu.RefreshAfterChoice"); })});
}

// A close without an area (the dialog's close button on the first visit) has nothing to
// fetch: the screen stays empty until an area is chosen.
Task<void> WeatherMenu::RefreshAfterChoice() {
  if (UserStatusManager::Of(engine()).weather_city_id == 0) co_return;
  // The callback runs only when all three requests succeeded, whereas the name below is updated
  // even after a failed fetch.
  co_await WeatherCheckApi(WhileAlive(this, [this] {
    if (tab) tab->SetTabIndex(0);
  }));
  co_await ShowCity();
}

// The requests run one after another into local lists. A failed reply ends the method with the
// cache, its fetch time and the tab as they were, so old and new lists are not mixed.
Task<void> WeatherMenu::WeatherCheckApi(std::function<void()> onFinish) {
  HttpAccess* access = HttpAccess::InScene(engine());
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!access || !repositories) co_return;
  const Constants::Http& http = Constants::Http::Of(engine());
  // Read once, so that all requests agree on the day even if midnight passes while they are
  // awaited.
  const DateTime today = LocalNow(engine().clock()).Date();
  const auto body = [access](DateTime day) {
    HttpAccess::Json json = access->TokenBody();
    json["date"] = FormatDateTime(day, "yyyy/MM/dd");
    return json;
  };
  std::vector<WeatherReading::Row> lists[3];
  const DateTime days[2] = {today, today + TimeSpan::FromDays(1)};
  for (int i = 0; i < 2; ++i) {
    ServerReply<nlohmann::json> reply = co_await access->Call(http.API_GET_WEATHER_TIME, body(days[i]));
    if (!reply) co_return;
    lists[i] = WeatherReading::SortedBy(WeatherReading::ReadList(*reply, "weatherTime"), "weather_time", days[i]);
  }
  ServerReply<nlohmann::json> daily = co_await access->Call(http.API_GET_WEATHER_DAILY, body(today));
  if (!daily) co_return;
  lists[2] = WeatherReading::SortedBy(WeatherReading::ReadList(*daily, "weatherDaily"), "weather_date", today);
  // The scene may have changed during the awaits, so the repository is looked up again before it
  // is written.
  repositories = RepositoryManager::InScene(engine());
  if (!repositories) co_return;
  CacheRepository& cache = repositories->cacheRepository;
  cache.weatherTimeApiCacheToday = std::move(lists[0]);
  cache.weatherTimeApiCacheTomorrow = std::move(lists[1]);
  cache.weatherDailyApiCache = std::move(lists[2]);
  // Taken after the replies, so the hour of CacheIsStale counts from their arrival and not from
  // the first request.
  cache.lastWeaterTodayApiCallTime = LocalNow(engine().clock());
  if (onFinish) onFinish();
}

}  // namespace nk
