/*
 * Runs the home menu's preparation, opening, hiding and closing against a local server, with the
 * real master tables and small fakes for the alarms, the camera and the character selector. The
 * fixture builds the menu with its parts wired by hand and signs the user in. Tests then set
 * server answers or user state, call Prepare or one of the menu's entry points, and read the
 * outcome from the shared status, the badges and the fakes. Preparation goes over real HTTP and is
 * waited for; the other entry points take effect within the call.
 */
#include "title_home/home/HomeMenuManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/missions/MissionConditionRule.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestFiles.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/SampleWeather.h"

namespace nk {
namespace {

using localserver::Fault;

// Answers for slots 0 to 4 from the array and says off for a number outside it. The remaining
// calls do nothing, since the icon depends on the slots alone.
struct FakeAlarms final : AlarmNotificationPort {
  std::array<bool, 5> on{};
  bool IsSlotActive(int slot) const override { return slot >= 0 && slot < 5 && on[static_cast<std::size_t>(slot)]; }
  void SetNotification() override {}
  void CancelActiveSlots() override {}
  void Eventnotification() override {}
  void DeleatEventNotification() override {}
  void BirthdayNotification() override {}
};

// Records what the menu asks for without acting on it: a start or close is counted but does not
// change playing, so a test sets that itself. A view of -1 means that none has been set.
struct FakeCamera final : CameraBackgroundPort {
  int view = -1, starts = 0, closes = 0;
  bool playing = false;
  void SetCameraViewNumber(int v) override { view = v; }
  bool ARModePlay() const override { return playing; }
  void OnClickARButton() override { ++starts; }
  void CloseCamera() override { ++closes; }
  void ARModeEnd() override { playing = false; }
};

// The state begins as shop so that a change to home can be seen to come from the menu.
struct FakeSelector final : HomeCharaSelectorPort {
  CharaDisplayState state = CharaDisplayState::shop;
  int initialized = 0;
  int SelectCharaID() const override { return 1; }
  void SetDisplayState(CharaDisplayState s) override { state = s; }
  void CharaChangeInitialize() override { ++initialized; }
};

// Reads a table from the source tree, so the tests run on the tables in the content folder and
// notice when their contents change.
std::string Master(const char* file) {
  return testing::ReadFileText(std::filesystem::path(NK_SOURCE_DIR) / "content" / "master" / file);
}

class HomeMenuManagerTest : public ::testing::Test {
 protected:
  HomeMenuManagerTest() {
    for (const auto& [address, file] : std::vector<std::pair<const char*, const char*>>{
             {MasterTableAddresses::kIntimacyTable, "CharaIntimacyTable.csv"},
             {MasterTableAddresses::kUserExpTable, "UserExpTable.csv"},
             {MasterTableAddresses::kShopMaster, "ShopMaster.csv"},
             {MasterTableAddresses::kHomeVoiceText, "HomeVoiceText.csv"},
             {MasterTableAddresses::kStandardMission, "StandardMission.csv"},
             {MasterTableAddresses::kDailyMission, "DailyMission.csv"},
             {MasterTableAddresses::kCharMaster, "CharMaster.csv"}})
      content.Add(address, Master(file));
    // The tables are installed before the home menu is made, so they are there for anything it
    // looks up.
    content.Install(engine());
    InstallMissionConditions(engine());
    Scene& scene = engine().scenes().active();
    GameObject& object = scene.CreateObject("HomeMenu");
    home = &object.AddComponent<HomeMenuManager>();
    home->badgeController = &object.AddComponent<BadgeController>();
    // The loop holds the addresses of the controller's pointer fields and fills them through
    // these. The dots start hidden, so a lit one is the work of the preparation.
    for (auto* dot : {&home->badgeController->shopBadge, &home->badgeController->programBadge[0],
                      &home->badgeController->menuBadge}) {
      *dot = &scene.CreateObject("Dot");
      (*dot)->SetActive(false);
    }
    // The fakes are components on the home object, so they live as long as the menu that points to
    // them.
    home->alarmManager = &object.AddComponent<FakeAlarms>();
    home->arMode = &object.AddComponent<FakeCamera>();
    home->charaChange = &object.AddComponent<FakeSelector>();
    home->alarmIcon = &scene.CreateObject("AlarmIcon");
    home->backGround = &scene.CreateObject("Background").AddComponent<Image>();
    http.SignIn();
    status.character_id = 2;
    status.id = {1, 2, 3, 4, 5};
  }

  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  // One preparation of the home menu, to its end.
  bool Prepare() {
    // The flag is shared with the task because a wait that gives up returns while the task may
    // still be running; a local variable would then be written after its end.
    auto done = std::make_shared<bool>(false);
    // The menu and the flag are parameters, not captures. A coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, which is gone after this statement while
    // the task is still suspended.
    home->StartTask([](HomeMenuManager& h, std::shared_ptr<bool> d) -> Task<void> {
      co_await h.InitializeAsync();
      *d = true;
    }(*home, done));
    return testing::StepUntilReal(engine(), [&] { return *done; });
  }

  testing::HttpAccessFixture http;
  test::TempContent content;
  // Initialised through engine(), so it has to stay declared below http.
  UserStatusManager& status = UserStatusManager::Of(engine());
  HomeMenuManager* home = nullptr;
};

TEST_F(HomeMenuManagerTest, EveryVisitReadsTheMissionsAnewWithoutDuplicates) {
  localserver::HomeOrder order;
  // The pairs are character and value: 2 with 75 lands at index 1 and 5 with 31 at index 4, and
  // the characters not named read 0.
  order.intimacy = {{2, 75}, {5, 31}};
  order.claimedStandard = {101};
  http.peer.server().OrderHome(user().UserId, order);
  http.Post("user_status.php", {{"token", user().AccessToken}});
  // The answer has to be in before the first preparation, or it could arrive in the middle of it.
  ASSERT_TRUE(http.WaitForEvents(http.events.size() + 1));
  ASSERT_TRUE(Prepare());
  ASSERT_TRUE(Prepare()) << "a return from a feature screen";
  // After two preparations the sizes match a single reading, so the lists are replaced and not
  // appended to.
  EXPECT_EQ(status.totalMissionData.size(), localserver::StandardMissions().size());
  EXPECT_EQ(status.dailyMissionData.size(), 3u);
  EXPECT_EQ(status.intimacy, (std::vector<int>{0, 75, 0, 0, 31})) << "in character order";
  ASSERT_TRUE(RepositoryManager::InScene(engine())->cacheRepository.missionRecord);
  EXPECT_EQ(status.totalMissionData[0]->clearFlag, 1);
  EXPECT_EQ(status.totalMissionData[0]->name, "お風呂の習慣");
  EXPECT_EQ(status.totalMissionData[5]->missionType, 5);
  EXPECT_EQ(status.totalMissionData[5]->progress, 0) << "tested once: no weather area yet";
  EXPECT_EQ(status.totalMissionData[6]->progress, 1) << "one day of log-ins";
  // The selector is set up once per preparation, hence two.
  EXPECT_EQ(static_cast<FakeSelector&>(*home->charaChange).initialized, 2);
}

TEST_F(HomeMenuManagerTest, AnEmptyDailyListStillSetsTheBadges) {
  // This fault sends the given text as it stands; here it carries a well-formed answer whose lists
  // are empty.
  http.peer.server().InjectFault("get_daily_mission.php",
                                 Fault::NonJson(R"({"code":0,"dailyMissionList":[],"dailyMissionItemList":[]})"));
  http.peer.server().InjectFault("get_standard_mission.php",
                                 Fault::NonJson(R"({"code":0,"standardMissionList":[],"standardMissionItemList":[]})"));
  // The shop count is the one thing that calls for a badge: it lights the shop and the menu dot,
  // while the program dot stays dark because there are no missions.
  status.badges_shop = 1;
  ASSERT_TRUE(Prepare());
  EXPECT_TRUE(status.dailyMissionData.empty());
  EXPECT_TRUE(home->badgeController->shopBadge->activeSelf());
  EXPECT_TRUE(home->badgeController->menuBadge->activeSelf());
  EXPECT_FALSE(home->badgeController->programBadge[0]->activeSelf());
}

TEST_F(HomeMenuManagerTest, TodaysWeatherWithoutAnAreaIsNoErrorForTheUser) {
  // Leftovers of an earlier area; the preparation has to clear them, or the home would show
  // weather for an area that is not set.
  status.weather_weather = 9;
  status.weather_highest_tempature = 30;
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(status.weather_city_id, 0);
  EXPECT_EQ(status.weather_weather, 0);
  EXPECT_EQ(status.weather_highest_tempature, 0);
  EXPECT_TRUE(http.presenter->Dialogs().empty()) << "code 20060000 is claimed";

  localserver::HomeOrder order;
  order.weatherCity = 6;
  http.peer.server().OrderHome(user().UserId, order);
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(status.weather_city_id, 6);
  EXPECT_GE(status.weather_weather, 1);
  // Two different temperatures cannot both be the cleared 0, so at least one came from the answer.
  EXPECT_NE(status.weather_highest_tempature, status.weather_lowest_tempature);
}

TEST_F(HomeMenuManagerTest, TemperaturesThatAreNoWeatherAreRefusedLikeAMalformedNumber) {
  const struct {
    const char* lowest;
    const char* highest;
  } cases[] = {{"1e300", "\"NaN\""}, {"\"-Infinity\"", "-1e39"}, {"\"1e30\"", "5000"}};
  for (const auto& c : cases) {
    http.peer.server().InjectFault(
        "get_weather_today.php",
        Fault::NonJson(fmt::format(R"({{"code":0,"city_id":6,"weather":1,"lowest_tempature":{},"highest_tempature":{}}})",
                                   c.lowest, c.highest)));
    // A new capture for each case, so a message from an earlier one cannot satisfy the check
    // below.
    LogCapture log;
    ASSERT_TRUE(Prepare()) << c.lowest;
    // The bad temperatures do not spoil the rest of the answer: the area is still taken over.
    EXPECT_EQ(status.weather_city_id, 6);
    EXPECT_EQ(status.weather_lowest_tempature, 0) << c.lowest;
    EXPECT_EQ(status.weather_highest_tempature, 0) << c.highest;
    EXPECT_TRUE(log.Contains("tempature")) << log.Text();
  }
}

TEST_F(HomeMenuManagerTest, TheAlarmIconShowsWhileOneSlotIsOn) {
  auto& alarms = static_cast<FakeAlarms&>(*home->alarmManager);
  // A slot in the middle and later the last one show that the search covers more than the first
  // slot; the empty array between them shows that the icon is also hidden again.
  alarms.on = {false, false, true, false, false};
  home->OnOpen();
  EXPECT_TRUE(home->alarmIcon->activeSelf());
  alarms.on = {};
  home->OnOpen();
  EXPECT_FALSE(home->alarmIcon->activeSelf());
  alarms.on = {false, false, false, false, true};
  home->OnOpen();
  EXPECT_TRUE(home->alarmIcon->activeSelf());
}

TEST_F(HomeMenuManagerTest, TheCameraPictureStandsForBackgroundZero) {
  auto& camera = static_cast<FakeCamera&>(*home->arMode);
  // With no camera remembered, this background must stay as the picture, and the camera must not
  // start.
  status.character_background = 173;
  home->Initialize();
  EXPECT_EQ(camera.view, 0);
  EXPECT_EQ(camera.starts, 0);
  EXPECT_TRUE(home->backGround->enabled());
  EXPECT_EQ(user().mainAR_ON.size(), 5u) << "made for every character";
  EXPECT_EQ(static_cast<FakeSelector&>(*home->charaChange).state, CharaDisplayState::home);

  // The list is indexed from 0, so entry 1 belongs to character 2, the companion set by the
  // fixture.
  user().mainAR_ON[1] = true;
  home->Initialize();
  EXPECT_EQ(status.character_background, 0) << "the camera remembered for the companion";
  EXPECT_EQ(camera.starts, 1);
  EXPECT_FALSE(home->backGround->enabled());
  // The fake does not start playing by itself, so this puts the camera in the running state in
  // which hiding the home has to close it.
  camera.playing = true;
  home->OnHide();
  EXPECT_EQ(camera.closes, 1);
}

TEST_F(HomeMenuManagerTest, TheHomeIsActiveFromItsActivationUntilItCloses) {
  user().isPushButton = TapLock();
  // Set beforehand so that its clearing by OnActive can be seen.
  user().isCameraActive = true;
  home->OnActive();
  EXPECT_TRUE(user().isPushButton.armed());
  EXPECT_TRUE(user().isHomeActive);
  EXPECT_FALSE(user().isCameraActive);
  home->OnClose();
  EXPECT_FALSE(user().isHomeActive);
}

}  // namespace
}  // namespace nk
