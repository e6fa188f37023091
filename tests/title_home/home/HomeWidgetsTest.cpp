/*
 * Checks the home screen's notification dots and its weather button, each on a scene built in the
 * test with no server. A badge test writes states into the user status, calls BadgeInitialize and
 * reads which dots are active; clicks go the other way and clear the dot. The weather tests cover
 * the text made from a temperature and the two looks of the button, which SetTemperature picks
 * from the same status.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/status/MissionConditions.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "title_home/home/BadgeController.h"
#include "title_home/home/HomeWeatherIcon.h"

namespace nk {
namespace {

// The engine is declared first because the references below it are made from it. The constructor
// gives each badge a dot of its own, so lighting one cannot show on another.
struct Badges {
  Engine engine;
  Scene& scene = engine.scenes().active();
  UserStatusManager& status = UserStatusManager::Of(engine);
  BadgeController& badges = scene.CreateObject("Badges").AddComponent<BadgeController>();
  Badges() {
    for (auto* dot : {&badges.memoryBadge, &badges.shopBadge, &badges.infoBadge, &badges.menuBadge,
                      &badges.programBadge[0], &badges.programBadge[1]}) {
      *dot = &scene.CreateObject("Dot");
      (*dot)->SetActive(false);
    }
  }
  bool Shown(const Ref<GameObject>& dot) const { return dot->activeSelf(); }
};

// In every row the drawer's dot is lit exactly when at least one of the other three ends lit,
// whether by its state or by being left on. With 2, 0, 0 and the dots on before, memory keeps its
// dot, shop and info lose theirs, and the drawer's stays on; with the dots off before, all four
// stay off.
TEST(BadgeController, StatesZeroAndOneSetADotAndOthersLeaveIt) {
  Badges b;
  struct Case {
    int memory, shop, info;
    bool before;  // every dot's state before
    bool memoryShown, shopShown, infoShown, menuShown;
  };
  const Case cases[] = {
      {0, 0, 1, false, false, false, true, true},  {0, 0, 0, true, false, false, false, false},
      {2, 0, 0, true, true, false, false, true},   {2, 0, 0, false, false, false, false, false},
      {2, 2, 2, true, true, true, true, true},     {1, 2, 0, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    // The rows share one set of dots, and a state of 2 keeps what it finds, so each row has to set
    // the dots first.
    for (auto* dot : {&b.badges.memoryBadge, &b.badges.shopBadge, &b.badges.infoBadge, &b.badges.menuBadge})
      (*dot)->SetActive(c.before);
    b.status.badges_memory = c.memory;
    b.status.badges_shop = c.shop;
    b.status.badges_info = c.info;
    b.badges.BadgeInitialize();
    const std::string what = std::to_string(c.memory) + std::to_string(c.shop) + std::to_string(c.info);
    EXPECT_EQ(b.Shown(b.badges.memoryBadge), c.memoryShown) << what;
    EXPECT_EQ(b.Shown(b.badges.shopBadge), c.shopShown) << what;
    EXPECT_EQ(b.Shown(b.badges.infoBadge), c.infoShown) << what;
    EXPECT_EQ(b.Shown(b.badges.menuBadge), c.menuShown) << what;
  }
}

TEST(BadgeController, AClickClearsItsDotAndTheDrawersWaitsForTheNextInitialize) {
  Badges b;
  b.status.badges_shop = 1;
  b.status.badges_info = 1;
  b.status.badges_present = 1;
  b.badges.BadgeInitialize();
  ASSERT_TRUE(b.Shown(b.badges.menuBadge));
  b.badges.PushShop();
  EXPECT_FALSE(b.Shown(b.badges.shopBadge));
  EXPECT_EQ(b.status.badges_shop, 0);
  b.badges.PushInfo();
  EXPECT_EQ(b.status.badges_present, 0) << "the notices hold the presents";
  // Both sources are cleared by now, yet the drawer's dot is still lit: a click does not work it
  // out again, the BadgeInitialize below does.
  EXPECT_TRUE(b.Shown(b.badges.menuBadge));
  b.badges.BadgeInitialize();
  EXPECT_FALSE(b.Shown(b.badges.menuBadge));

  auto mission = std::make_shared<MenuProposalScrollData>();
  mission->missionCategory = Constants::MissionCategory::Daily;
  b.status.dailyMissionData = {mission};
  // The rule answers yes for whatever mission it gets, so the one daily mission lights the
  // programme's dots without meeting a real condition.
  MissionConditions::Of(b.engine).SetRule([](MenuProposalScrollData&) { return true; });
  b.badges.BadgeInitialize();
  EXPECT_TRUE(b.Shown(b.badges.programBadge[0]));
  EXPECT_TRUE(b.Shown(b.badges.programBadge[1]));
  EXPECT_FALSE(b.Shown(b.badges.menuBadge)) << "the programme does not count for the drawer";
  b.badges.PushProgram();
  EXPECT_FALSE(b.Shown(b.badges.programBadge[0]));
  EXPECT_FALSE(b.Shown(b.badges.programBadge[1]));
}

// Keeps the last weather it was given, so a test can see what reached the icon.
struct FakeWeatherIcon final : WeatherIconPort {
  int shown = 0;
  void SetWeather(int weather) override { shown = weather; }
};

TEST(HomeWeatherIcon, TemperaturesRoundHalfToEven) {
  struct Case {
    float celsius;
    const char* shown;
  };
  // A tie goes to the even neighbour: 21.5 and 22.5 both give 22. -0.5 becomes 0 without a minus
  // sign, and 100.4 still shows as 100 while 101 gives a dash.
  for (const Case& c : {Case{21.5f, "22"}, Case{22.5f, "22"}, Case{23.5f, "24"}, Case{24.5f, "24"}, Case{0, "0"},
                        Case{-0.5f, "0"}, Case{-1.5f, "-2"}, Case{12.4f, "12"}, Case{12.6f, "13"},
                        // Nothing a weather can be, and no undefined cast of it.
                        Case{1e30f, "-"}, Case{-1e30f, "-"}, Case{std::numeric_limits<float>::infinity(), "-"},
                        Case{std::numeric_limits<float>::quiet_NaN(), "-"}, Case{100.4f, "100"}, Case{101, "-"}})
    EXPECT_EQ(HomeWeatherIcon::TemperatureText(c.celsius), c.shown) << c.celsius;
}

TEST(HomeWeatherIcon, AnAreaShowsItsIconAndNoneTheNotSetLook) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  UserStatusManager& status = UserStatusManager::Of(engine);
  auto& weather = scene.CreateObject("Weather").AddComponent<HomeWeatherIcon>();
  weather.highestTempatureText = &scene.CreateObject("High").AddComponent<Text>();
  weather.lowestTempatureText = &scene.CreateObject("Low").AddComponent<Text>();
  weather.buttonImage = &scene.CreateObject("Button").AddComponent<Image>();
  weather.noForecastText = &scene.CreateObject("NoForecast").AddComponent<Text>();
  auto& icon = scene.CreateObject("Icon").AddComponent<FakeWeatherIcon>();
  weather.weatherIcon = &icon;
  weather.setSprite = Sprite::Make("set", {10, 10});
  weather.notSetSprite = Sprite::Make("not set", {10, 10});

  status.weather_weather = 3;
  status.weather_highest_tempature = 21.5f;
  status.weather_lowest_tempature = 12.5f;
  weather.SetTemperature();
  EXPECT_EQ(weather.highestTempatureText->text(), "22");
  EXPECT_EQ(weather.lowestTempatureText->text(), "12");
  EXPECT_EQ(weather.buttonImage->sprite(), weather.setSprite);
  EXPECT_TRUE(icon.gameObject().activeSelf());
  EXPECT_EQ(icon.shown, 3);
  EXPECT_FALSE(weather.noForecastText->gameObject().activeSelf());

  // Weather 0 is the state with no forecast. The same button was just set, so this call also has
  // to undo the earlier look; the text is still written as 0 but its object is hidden.
  status.weather_weather = 0;
  status.weather_highest_tempature = status.weather_lowest_tempature = 0;
  weather.SetTemperature();
  EXPECT_EQ(weather.highestTempatureText->text(), "0");
  EXPECT_EQ(weather.buttonImage->sprite(), weather.notSetSprite);
  EXPECT_FALSE(icon.gameObject().activeSelf());
  // No "0℃ / 0℃": the button says there is no forecast yet.
  EXPECT_FALSE(weather.highestTempatureText->gameObject().activeSelf());
  EXPECT_FALSE(weather.lowestTempatureText->gameObject().activeSelf());
  EXPECT_TRUE(weather.noForecastText->gameObject().activeSelf());
}

}  // namespace
}  // namespace nk
