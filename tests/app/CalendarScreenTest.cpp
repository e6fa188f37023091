// The bath calendar of the home scene against the local server: a month of baths and steps
// on its days, a day's record in its dialog, the ends of the range, the back rule, and
// replies that come too late.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/calendar/BathCalendarControl.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "life_tools/calendar/CalendarListControl.h"
#include "life_tools/calendar/CalendarMenuManager.h"
#include "platform/canvas/Text.h"
#include "platform/text/DateTimeFormat.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/ServerNow.h"
#include "tools/local_server/Fault.h"
#include "tools/local_server/ServerTime.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;

// Each test starts signed in on the home screen, with the app's clock on server time. Tests
// needing a fixed date call Now before Open, because the calendar opens on the month the clock
// gives.
class CalendarScreenTest : public ::testing::Test {
 protected:
  CalendarScreenTest() {
    flow.EnterHome();
    // The app's clock on the server's, whose baths are dated by it.
    Now(*ParseDateTime(localserver::FormatServerTime(std::time(nullptr))));
  }

  // Needs the home screen in front, as it goes in through the drawer. A shown menu is not enough:
  // the wait on the right page's built() lets callers read the three month pages straight away.
  CalendarMenuManager& Open() {
    flow.Tap("LeftDrawerItem4");
    EXPECT_TRUE(flow.MenuShown("CalendarMenu"));
    CalendarMenuManager& menu = *flow.engine().scenes().active().FindObjectOfType<CalendarMenuManager>();
    EXPECT_TRUE(flow.Until([&] { return menu.m_aftCalendar && menu.m_aftCalendar->built(); }));
    return menu;
  }
  void Now(DateTime now) { testing::SetServerNow(flow.user(), flow.engine().clock(), now); }
  // Matches on the day of the month, not on the position in the grid. Returns null if the page has
  // no cell for that day.
  static CalendarItemListControl* Cell(CalendarListControl& page, int day) {
    for (CalendarItemListControl* cell : page.DayCells())
      if (cell->_date == day) return cell;
    return nullptr;
  }
  // A missing label gives "(none)", so the comparison fails with readable text. The dialog itself
  // must already be shown.
  std::string TextOf(const char* dialog, const char* name) {
    GameObject* object = flow.Find(dialog)->Find(name);
    return object ? object->GetComponent<Text>()->text() : "(none)";
  }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(CalendarScreenTest, AMonthOfBathsShowsTheirDaysAndADayOpensItsRecord) {
  // Both baths fall on the same day and differ in every field, so the values shown later tell
  // which one was taken: 1500 seconds reads 00:25:00, while 300 would read 00:05:00.
  for (const Json& bath : {Json{{"relaxation", 1}, {"bath_style", 1}, {"bath_time", 1500}},
                           Json{{"relaxation", 4}, {"bath_style", 3}, {"bath_time", 300}}})
    flow.PostAndWait("set_bath_record.php", {{"token", flow.user().AccessToken}, {"bath_record", bath}});
  const DateTime now = flow.user().serverNowTime(flow.engine().clock());
  const std::string today = FormatDateTime(now, "yyyy-MM-dd");
  // A neighbouring day that stays on the same month page: on the 15th it is the 14th, but on the
  // 1st the day before would belong to last month, so the 2nd is used.
  const DateTime other = now.Day() == 1 ? now.AddDays(1) : now.AddDays(-1);
  flow.PostAndWait("set_user_steps.php", {{"token", flow.user().AccessToken},
                                          {"steps", Json::array({{{"date", today}, {"steps", 8200}},
                                                                 {{"date", FormatDateTime(other, "yyyy-MM-dd")},
                                                                  {"steps", 3000}}})}});
  CalendarMenuManager& menu = Open();
  EXPECT_EQ(menu.m_monthText->text(), std::to_string(now.Month()) + "月");
  // The cells exist before their records do; a cell's _calendar stays null until the month's reply
  // has been applied.
  ASSERT_TRUE(flow.Until([&] { return Cell(*menu.m_nowCalender, now.Day())->_calendar != nullptr; }));
  CalendarItemListControl& day = *Cell(*menu.m_nowCalender, now.Day());
  EXPECT_EQ(day._calendar->relaxation, 1) << "the first bath of the day";
  EXPECT_EQ(day._calendar->steps, 8200);
  // Steps without a bath still give the day a record, but not one that counts as a relaxation.
  CalendarItemListControl& walk = *Cell(*menu.m_nowCalender, other.Day());
  ASSERT_NE(walk._calendar, nullptr);
  EXPECT_FALSE(walk._calendar->IsRelaxation());
  EXPECT_FALSE(menu.m_bfrCalendar->DayCells().front()->_calendar) << "only the centre page shows records";

  day.button->onClick.Invoke();
  ASSERT_TRUE(flow.ShowsInFront("CalendarDialog"));
  EXPECT_EQ(TextOf("CalendarDialog", "Title"), std::to_string(now.Month()) + "/" + std::to_string(now.Day()) + "の記録");
  EXPECT_EQ(TextOf("CalendarDialog", "Time"), "00:25:00");
  EXPECT_EQ(TextOf("CalendarDialog", "Steps"), "8200歩");
  EXPECT_EQ(TextOf("CalendarDialog", "Distance"), "4km");
  EXPECT_EQ(TextOf("CalendarDialog", "Style"), "ゆっくり入浴");
  flow.Tap("CalendarDialogClose");
  // The back button is tapped only after the closing dialog has settled.
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));

  // Reached from the tools drawer, the back button leads home.
  flow.Tap("NavigationBarBack");
  EXPECT_TRUE(flow.MenuShown("HomeMenu"));
}

TEST_F(CalendarScreenTest, TheEndsOfTheRange) {
  Now(DateTime(2020, 1, 15, 12, 0, 0));
  CalendarMenuManager& menu = Open();
  EXPECT_FALSE(menu.m_bfrButton->gameObject().activeSelf()) << "January 2020";
  EXPECT_EQ(menu.m_bfrCalendar->_monthInt, 12);
  EXPECT_EQ(menu.m_bfrCalendar->_yearInt, 2019) << "the left page is built all the same";
  menu.OnAftBtnClick();
  // Ignored because the first click's slide is still running, so the month goes from 1 to 2 and
  // not to 3.
  menu.OnAftBtnClick();  // within the slide: nothing
  EXPECT_EQ(menu.m_monthInt, 2);
  // Lets the slide finish, so that the next click counts.
  flow.Frames(30);
  EXPECT_TRUE(menu.m_bfrButton->gameObject().activeSelf());
  menu.OnBfrBtnClick();
  // Read with no frame in between: the month and the buttons change on the click, not at the end
  // of the slide.
  EXPECT_EQ(menu.m_monthInt, 1);
  EXPECT_FALSE(menu.m_bfrButton->gameObject().activeSelf()) << "back at January 2020";
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));

  Now(DateTime(2049, 11, 20, 12, 0, 0));
  CalendarMenuManager& again = Open();
  EXPECT_TRUE(again.m_aftButton->gameObject().activeSelf());
  again.OnAftBtnClick();
  EXPECT_EQ(again.m_monthInt, 12);
  EXPECT_FALSE(again.m_aftButton->gameObject().activeSelf()) << "December 2049";
  EXPECT_FALSE(again.m_aftCalendar->built()) << "nothing after December 2049";
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  Now(DateTime(2049, 12, 3, 12, 0, 0));
  CalendarMenuManager& last = Open();
  EXPECT_FALSE(last.m_aftButton->gameObject().activeSelf());
  EXPECT_EQ(last.m_aftCalendar->_monthInt, 12) << "opened in December 2049, the right page is December again";
  EXPECT_EQ(last.m_aftCalendar->_yearInt, 2049);
}

TEST_F(CalendarScreenTest, ALateReplyTouchesNothing) {
  // Every request for the records is delayed, this month's as well as last month's, so each can be
  // overtaken by the next action.
  localserver::Fault slow;
  slow.kind = localserver::FaultKind::Slow;
  slow.seconds = 0.8;
  flow.peer.server().InjectFault("get_bath_record.php", slow, localserver::FaultRepeat::Always);
  // This month needs a bath: without one, a late reply wrongly applied would look just like last
  // month's empty list.
  flow.PostAndWait("set_bath_record.php", {{"token", flow.user().AccessToken},
                                           {"bath_record", {{"relaxation", 2}, {"bath_style", 2}, {"bath_time", 600}}}});
  CalendarMenuManager& menu = Open();
  const BathCalendarControl& loader = *menu.m_bathCalendarControl;
  menu.OnBfrBtnClick();  // the month's reply is still on its way
  flow.Frames(150);
  // A non-null list means last month's reply has arrived, which sets an empty month apart from one
  // still loading.
  ASSERT_TRUE(loader.records());
  EXPECT_TRUE(loader.records()->empty()) << "last month had no bath; this month's late reply is dropped";
  // Asks for this month again, so a reply is pending when the screen is left.
  menu.OnAftBtnClick();
  flow.Tap("NavigationBarBack");  // the screen leaves before the reply
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  // Runs past the delay, so the reply comes in while the pages are already gone.
  flow.Frames(150);
  EXPECT_FALSE(menu.m_nowCalender) << "the pages went with the screen";
}

}  // namespace
}  // namespace nk
