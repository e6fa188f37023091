// The weather screen ("Weather" of the home scene): the forecast of the user's area on three
// tabs, today and tomorrow by the hour with the umbrella and outerwear advice, and the week.
// The answers are kept in the cache repository and fetched again when they are more than an
// hour old by the device clock, and after every choice of area. Without an area the screen
// asks for one (WeatherAreaDialog); on the first visit its help comes first.
#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"
#include "ui/list/UITabGroup.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

struct CacheRepository;

class WeatherMenu final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "Weather";
  static constexpr std::string_view kTitleKey = "weather";
  // The greeting voice's number after "vo_NN_".
  static constexpr std::string_view kGreetingVoice = "2005";

  Ref<UITabGroup> tab;
  Ref<Text> cityText;

  WeatherMenu();

  // The hourly lists of today and tomorrow and the daily list, by the device's dates, each
  // awaited and sorted in turn; then the fetch time, then onFinish.
  Task<void> WeatherCheckApi(std::function<void()> onFinish);
  // The outerwear level 1 to 11 of a temperature in degrees.
  static int GetOuter(float tempature);
  // The umbrella level 1 to 11 (never 6) of a rain chance in percent.
  static int GetRainy(float rainyPercent);
  // Whether the cached answers are missing or more than an hour old at the device's now.
  static bool CacheIsStale(const CacheRepository& cache, DateTime deviceNow);
  // Opens the area choice; its close fetches the forecast again and shows today's tab.
  void CitySettingDialog();

  void OnOpen() override;

 protected:
  Task<void> PrepareAsync() override;
  void InitializeScreen() override;
  void OnBack() override;

 private:
  Task<void> ShowCity();
  Task<void> RefreshAfterChoice();
};

}  // namespace nk
