// The weather screen and its area choice as a user meets them, against the local server:
// the first visit's help and area, the three tabs, the one-hour cache on the device clock,
// and a tap on the area already chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "foundation/sound/SoundManager.h"
#include "life_tools/weather/WeatherAreaDialog.h"
#include "life_tools/weather/WeatherInfoTime.h"
#include "life_tools/weather/WeatherMenu.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Clock.h"
#include "platform/input/InputSystem.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;

// Each test starts in the home scene with no area chosen. FirstVisit leads through the help and
// the area choice, and most tests then count requests: one fetch of the forecast is two hourly
// requests and one daily request, so the totals go 2 and 1, then 4 and 2.
class WeatherScreenTest : public ::testing::Test {
 protected:
  WeatherScreenTest() { flow.EnterHome(); }

  // Counts over the whole log, which no test here clears, so expected numbers are totals since the
  // start. The comparison adds 1 for a match and 0 otherwise.
  int Sent(const std::string& endpoint) {
    int n = 0;
    for (const auto& [name, body] : flow.Requests()) n += name == endpoint;
    return n;
  }
  bool Closed() {
    return flow.Until([&] { return UIDialogManager::InScene(flow.engine())->ActiveDialogCount() == 0; }) &&
           testing::StepUntilDialogsIdle(flow.engine());
  }
  // A missing object or one without a Text gives "(none)" instead of a crash, so this can be
  // polled before the screen has been built.
  std::string TextOf(const std::string& name) {
    GameObject* object = flow.Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  void Open() {
    flow.Tap("LeftDrawerItem0");
    ASSERT_TRUE(flow.MenuShown("Weather"));
  }
  void Back() {
    flow.Tap("NavigationBarBack");
    ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  }
  // The first visit: the help, then the area choice, where the fourth area is chosen.
  void FirstVisit() {
    // The help comes first and has to be closed before the area dialog shows in front. Row index 3
    // is the area with id 4.
    Open();
    ASSERT_TRUE(flow.ShowsInFront("MenuHelpDialog"));
    flow.Tap("MenuHelpDialogClose");
    ASSERT_TRUE(flow.ShowsInFront("WeatherAreaDialog"));
    ChooseRow(3);
    ASSERT_TRUE(Closed());
  }
  // Taps the area dialog's row of that index.
  void ChooseRow(int index) {
    // The cast gives null both when the dialog is absent and when it is of another type, and the
    // ASSERT then ends the helper.
    auto* dialog = dynamic_cast<WeatherAreaDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("WeatherAreaDialog"));
    ASSERT_NE(dialog, nullptr);
    // The rows may come some frames after the dialog itself, so the tap waits for the list to have
    // views.
    ASSERT_TRUE(flow.Until([&] { return dialog->scroll && !dialog->scroll->viewList.empty(); }));
    for (const Ref<UIScrollContentView>& view : dialog->scroll->viewList) {
      // Matches on the row's own index, not its place in viewList, and skips empty slots. Only a
      // row that has a view can be tapped; for any other index the loop runs out and the test
      // fails.
      if (!view || view->Index() != index) continue;
      InputSystem& input = InputSystem::Of(flow.engine());
      // The frame between press and release lets the input be seen as two events, down and then
      // up.
      input.Press(0, RectTransform::Find(view->gameObject())->ScreenCenter());
      flow.Frames(1);
      input.Release(0);
      flow.Frames(2);
      return;
    }
    FAIL() << "no row " << index;
  }
  // Lets a test move the device time forward without waiting. The reference cast throws if the
  // engine runs on any other clock.
  ManualClock& clock() { return dynamic_cast<ManualClock&>(flow.engine().clock()); }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(WeatherScreenTest, TheFirstVisitAsksForTheAreaThenShowsTodayWithItsGreetingOnce) {
  EXPECT_EQ(UserStatusManager::Of(flow.engine()).weather_city_id, 0);
  FirstVisit();
  EXPECT_EQ(UserStatusManager::Of(flow.engine()).weather_city_id, 4);
  EXPECT_EQ(Sent("set_weather_city.php"), 1);
  // The name is filled in some time after the dialog has closed, so it is polled, and the request
  // counts are read only afterwards.
  ASSERT_TRUE(flow.Until([&] { return TextOf("WeatherCityName") == "東京都 東京"; }));
  EXPECT_EQ(Sent("get_weather_time.php"), 2);
  EXPECT_EQ(Sent("get_weather_daily.php"), 1);
  EXPECT_FALSE(flow.user().cityFirstSet) << "the greeting played and the flag went";
  // Today's tab: the eight hours, the noon advice.
  ASSERT_TRUE(flow.Until([&] { return TextOf("WeatherHeadDate").size() > 0; }));
  // Only the first five characters are compared, as the heading may go on after the date.
  EXPECT_EQ(TextOf("WeatherHeadDate").substr(0, 5), "01/01") << "the app's clock starts on New Year's Day";
  EXPECT_NE(TextOf("WeatherUmbrellaText"), "");
  EXPECT_NE(TextOf("WeatherOuterText"), "");

  flow.Tap("WeatherTabWeek");
  flow.Frames(3);
  GameObject* day0 = flow.Find("WeatherDays")->FindDescendant("Day");
  ASSERT_NE(day0, nullptr);
  // The week tab adds the weekday in brackets to the same month and day as the heading of today's
  // tab.
  EXPECT_EQ(day0->GetComponent<Text>()->text(), "01/01(木)");
}

TEST_F(WeatherScreenTest, TheForecastIsFetchedAgainOnlyAfterAnHourOfTheDeviceClock) {
  FirstVisit();
  // The daily request must have gone out before leaving, so that the first fetch is complete in
  // the counts that follow.
  ASSERT_TRUE(flow.Until([&] { return Sent("get_weather_daily.php") == 1; }));
  Back();
  Open();
  Back();
  EXPECT_EQ(Sent("get_weather_time.php"), 2) << "within the hour the cache serves";
  // 61 * 60 is 3660 seconds, one minute past the hour the cache lasts.
  clock().Advance(61 * 60);
  Open();
  // A full second fetch: 2 + 2 hourly requests and 1 + 1 daily.
  EXPECT_EQ(Sent("get_weather_time.php"), 4);
  EXPECT_EQ(Sent("get_weather_daily.php"), 2);
}

TEST_F(WeatherScreenTest, TappingTheAreaAlreadyChosenSendsNothingButRefreshes) {
  FirstVisit();
  ASSERT_TRUE(flow.Until([&] { return Sent("get_weather_daily.php") == 1; }));
  flow.Tap("WeatherCityChange");
  ASSERT_TRUE(flow.ShowsInFront("WeatherAreaDialog"));
  ChooseRow(3);
  ASSERT_TRUE(Closed());
  // No time has passed since the first fetch, so a second daily request shows that choosing an
  // area goes past the one-hour cache, even when the area is the same.
  ASSERT_TRUE(flow.Until([&] { return Sent("get_weather_daily.php") == 2; }));
  EXPECT_EQ(Sent("set_weather_city.php"), 1);
  EXPECT_EQ(Sent("get_weather_time.php"), 4);
  // Another area is posted, kept and shown.
  flow.Tap("WeatherCityChange");
  ASSERT_TRUE(flow.ShowsInFront("WeatherAreaDialog"));
  // Row 0 differs from the chosen row 3, so this time the area is posted and the total goes from 1
  // to 2.
  ChooseRow(0);
  ASSERT_TRUE(Closed());
  EXPECT_EQ(Sent("set_weather_city.php"), 2);
  EXPECT_TRUE(flow.Until([&] { return TextOf("WeatherCityName") == "北海道 札幌"; }));
}

TEST_F(WeatherScreenTest, AnHourlyListWithoutNoonShowsItsRowsAndNoAdvice) {
  // The list comes out of order and mixes numbers with numbers written as strings, so sorting and
  // both ways of reading are covered. The fault has to stay on because one fetch asks for the
  // hourly list twice.
  flow.peer.server().InjectFault("get_weather_time.php", localserver::Fault::NonJson(R"({"code": 0, "weatherTime": [
      {"weather_time": "15:00:00", "temperature": "12.5", "precipProbability": "0.35", "weather": 9},
      {"weather_time": "09:00:00", "temperature": 8.4, "precipProbability": 0.05, "weather": 1}]})"),
                                 localserver::FaultRepeat::Always);
  FirstVisit();
  ASSERT_TRUE(flow.Until([&] { return Sent("get_weather_daily.php") == 1; }));
  // The hourly reply is handled in a frame of its own, which under load comes later than the
  // daily request's sending: wait for its rows rather than for a count of frames.
  ASSERT_TRUE(flow.Until([&] {
    // Either object may not exist yet, so both are checked for null. The second row is the one to
    // wait for: it turns active only when the list has at least two entries.
    GameObject* page = flow.Find("WeatherToday");
    GameObject* row = page ? page->FindDescendant("WeatherTime1") : nullptr;
    return row && row->activeInHierarchy();
  })) << "the hourly reply is shown";
  flow.Frames(5);
  GameObject* hours = flow.Find("WeatherToday");
  ASSERT_NE(hours, nullptr);
  GameObject* first = hours->FindDescendant("WeatherTime0");
  GameObject* second = hours->FindDescendant("WeatherTime1");
  GameObject* third = hours->FindDescendant("WeatherTime2");
  // The third row must exist although it is hidden, so that the check below tells an inactive row
  // from a missing one.
  ASSERT_TRUE(first && second && third);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_FALSE(third->activeInHierarchy()) << "rows past the list stay hidden";
  EXPECT_EQ(first->FindDescendant("Time")->GetComponent<Text>()->text(), "09:00") << "sorted by time";
  EXPECT_EQ(second->FindDescendant("Temperature")->GetComponent<Text>()->text(), "12") << "12.5 rounds to even";
  // Rain is shown in steps of ten. Exact halves would take 0.35 up to 40, but in single precision
  // 0.35 lies just under the half and 0.05 just over it, which fits 30 here and 10 for the other
  // row.
  EXPECT_EQ(second->FindDescendant("Rain")->GetComponent<Text>()->text(), "30");
  EXPECT_EQ(first->FindDescendant("Rain")->GetComponent<Text>()->text(), "10");
  GameObject* advice = hours->FindDescendant("WeatherHeadContent");
  // The advice block is part of the page even without a noon entry, so it is found first and then
  // expected to be inactive.
  ASSERT_NE(advice, nullptr);
  EXPECT_FALSE(advice->activeInHierarchy()) << "no noon entry, no advice";
}

TEST_F(WeatherScreenTest, ClosingTheFirstAreaChoiceWithoutAnAreaFetchesNothing) {
  Open();
  ASSERT_TRUE(flow.ShowsInFront("MenuHelpDialog"));
  flow.Tap("MenuHelpDialogClose");
  ASSERT_TRUE(flow.ShowsInFront("WeatherAreaDialog"));
  flow.Tap("WeatherAreaClose");
  ASSERT_TRUE(Closed());
  // Gives a request wrongly started by the closing time to show up in the log before it is counted
  // as zero.
  flow.Frames(30);
  EXPECT_EQ(Sent("get_weather_time.php"), 0);
  // Declining the choice does not send the user home: the weather screen stays open, without a
  // forecast.
  EXPECT_EQ(flow.CurrentMenu(), "Weather");
}

}  // namespace
}  // namespace nk
