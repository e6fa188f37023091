// The missions screen and the steps screen of the home scene as the app builds them, against
// the local server: a day of use completes daily missions, which are claimed (one guarded
// against a double tap, then the rest at once) with their rewards counted up; the steps of
// a gap of days are uploaded by date.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "foundation/device/StepManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/missions/MenuMenuProposal.h"
#include "life_tools/missions/MenuProposalDailyTab.h"
#include "life_tools/missions/MenuProposalScrollView.h"
#include "life_tools/missions/MenuProposalTotalTab.h"
#include "life_tools/steps/StepsMenu.h"
#include "platform/canvas/Text.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/device/StepSource.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "tools/local_server/HomeOrder.h"
#include "tools/local_server/ServerTime.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;

class MissionScreenTest : public ::testing::Test {
 protected:
  MissionScreenTest() {
    flow.EnterHome();
    flow.user().menu_proposal_flag = 1;
    flow.user().pedometer_flag = 1;
  }

  MenuMenuProposal& OpenMissions() {
    flow.Tap("MissionButton");
    EXPECT_TRUE(flow.MenuShown("MenuProposal"));
    return *flow.engine().scenes().active().FindObjectOfType<MenuMenuProposal>();
  }
  void GoHome() {
    flow.Tap("NavigationBarBack");
    EXPECT_TRUE(flow.MenuShown("HomeMenu"));
  }
  int Sent(const std::string& endpoint) {
    int n = 0;
    for (const auto& [name, body] : flow.Requests()) n += name == endpoint;
    return n;
  }
  Json LastBody(const std::string& endpoint) {
    Json last;
    for (const auto& [name, body] : flow.Requests())
      if (name == endpoint) last = body;
    return last;
  }
  // The shown row view of the mission, or null.
  static MenuProposalScrollView* ViewOf(MenuProposalListTab& tab, int id) {
    for (const Ref<UIScrollContentView>& view : tab.scroll->viewList) {
      auto* row = dynamic_cast<MenuProposalScrollView*>(view.get());
      if (row && row->gameObject().activeSelf() && row->missionData && row->missionData->id == id) return row;
    }
    return nullptr;
  }
  static std::string ServerNowText() { return localserver::FormatServerTime(std::time(nullptr)); }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(MissionScreenTest, ADayOfUseCompletesDailyMissionsThatAreClaimedWithRewards) {
  // A day of use as the features record it: a bath, the fortune, the weather, the alarm set
  // and the good-night tap (the pedometer's opening comes when its screen opens); which
  // three missions a day offers varies.
  const std::string now = ServerNowText();
  flow.peer.server().OrderHome(flow.user().UserId, {.dates = {{"bathing_report_up_date", now},
                                                              {"divination_up_date", now},
                                                              {"weather_check_date", now},
                                                              {"alerm_set_date", now},
                                                              {"sleep_tap_up_date", now},
                                                              {"pedometer_up_date", now}}});
  OpenMissions();
  GoHome();  // the home reads the mission record again
  MenuMenuProposal& menu = OpenMissions();
  EXPECT_TRUE(menu.totalTab->gameObject().activeInHierarchy()) << "arriving from home shows the standard missions";

  // Nothing standard is met yet: the claim-all sends nothing.
  flow.peer.server().ClearRequests();
  flow.Tap("MenuProposalGetAll");
  flow.Frames(10);
  EXPECT_EQ(Sent("set_standard_missions.php"), 0);
  EXPECT_EQ(flow.FrontDialog(), "");

  flow.Tap("MenuProposalTabDaily");
  MenuProposalDailyTab& daily = *menu.dailyTab;
  ASSERT_TRUE(daily.gameObject().activeInHierarchy());
  EXPECT_TRUE(menu.badgeDaily->activeSelf());
  std::vector<int> order;
  for (const auto& row : UserStatusManager::Of(flow.engine()).dailyMissionData) order.push_back(row->id);
  ASSERT_EQ(order.size(), 3u);

  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  const int coinBefore = status.coin, expBefore = status.exp;
  MenuProposalScrollView* bath = ViewOf(daily, 1);
  ASSERT_NE(bath, nullptr);
  ASSERT_TRUE(bath->completeButton->gameObject().activeSelf()) << "the bath was taken: claimable";
  EXPECT_EQ(bath->progressBar->value(), 1.0f);
  flow.peer.server().ClearRequests();
  bath->completeButton->onClick.Invoke();
  bath->completeButton->onClick.Invoke();  // a double tap
  ASSERT_TRUE(flow.ShowsInFront("OKDialog"));
  EXPECT_EQ(Sent("set_daily_mission.php"), 1) << "a claim in flight takes no second one";
  EXPECT_EQ(LastBody("set_daily_mission.php")["mission"], (Json{{"mission_id", 1}, {"clear_flg", 1}}));
  ASSERT_TRUE(flow.Until([&] { return status.exp == expBefore + 20; })) << status.exp;
  flow.Tap("OKDialogOK");
  ASSERT_TRUE(flow.Until([&] {
    const auto& rows = status.dailyMissionData;
    return rows.size() == 3 && rows.back()->id == 1 && rows.back()->clearFlag == 1;
  })) << "after the reload the claimed row sorts last";

  // The rest that the day's use completed, at once.
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  flow.peer.server().ClearRequests();
  flow.Tap("MenuProposalGetAll");
  const Json all = [&] {
    flow.Until([&] { return Sent("set_daily_missions.php") == 1; });
    return LastBody("set_daily_missions.php")["mission"];
  }();
  ASSERT_TRUE(flow.ShowsInFront("OKDialog")) << all.dump() << " front " << flow.FrontDialog();
  for (const Json& entry : all) EXPECT_NE(entry["mission_id"], 1) << "the claimed one is not sent again";
  flow.Tap("OKDialogOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  ASSERT_TRUE(flow.Until([&] { return !status.dailyMissionData.empty() && status.dailyMissionData.front()->clearFlag == 1; }))
      << "every offered mission the day's use met is claimed";
  EXPECT_GE(status.coin + status.exp, coinBefore + expBefore + 20);
}

TEST_F(MissionScreenTest, TheDetailOfAMissionNotMetShowsItsProgress) {
  MenuMenuProposal& menu = OpenMissions();
  MenuProposalScrollView* tenBaths = ViewOf(*menu.totalTab, 101);
  ASSERT_NE(tenBaths, nullptr);
  ASSERT_TRUE(tenBaths->infoButton->gameObject().activeSelf());
  tenBaths->infoButton->onClick.Invoke();
  ASSERT_TRUE(flow.ShowsInFront("MenuProposalDetailDialog"));
  EXPECT_EQ(flow.Find("MenuProposalDetailDialog")->Find("ProgressText")->GetComponent<Text>()->text(), "0 / 10");
  EXPECT_EQ(flow.Find("MenuProposalDetailDialog")->Find("Deadline")->GetComponent<Text>()->text(), "-------");
  flow.Tap("MenuProposalDetailDialogClose");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  GoHome();
  EXPECT_FALSE(flow.user().dailyClear) << "the day's missions are not all claimed";
}

TEST_F(MissionScreenTest, StepsOverATwoDayGapAreUploadedByDate) {
  SimulatedStepSource& source = *StepSource::Of(flow.engine()).simulated();
  source.StartCount();  // as the title's logo does
  source.SetTotal(4200);
  flow.Tap("LeftDrawerItem1");
  ASSERT_TRUE(flow.MenuShown("StepsMenu"));
  // Accounted at once with the total known so far (none: nothing sent), then with the fresh one.
  ASSERT_TRUE(flow.Until([&] { return Sent("set_user_steps.php") == 1; }));
  EXPECT_EQ(LastBody("set_user_steps.php")["steps"][0]["steps"], 4200);
  EXPECT_EQ(flow.Find("StepCount")->GetComponent<Text>()->text(), "4,200歩");
  EXPECT_EQ(flow.Find("StepLength")->GetComponent<Text>()->text(), "2.5ｋｍ");
  EXPECT_TRUE(flow.Until([&] { return Sent("set_open_pedometer.php") == 1; }));

  // The last reading three days ago; two days passed without one.
  RepositoryManager& repositories = *RepositoryManager::InScene(flow.engine());
  const DateTime now = flow.user().serverNowTime(flow.engine().clock());
  repositories.historyRepository.stepsCountDate = now.AddDays(-3);
  repositories.historyRepository.stepsCount = 1200;
  flow.peer.server().ClearRequests();
  source.SetTotal(10200);
  StepManager::InScene(flow.engine())->GetCounter();
  ASSERT_TRUE(flow.Until([&] { return Sent("set_user_steps.php") == 1; }));
  const Json steps = LastBody("set_user_steps.php")["steps"];
  ASSERT_EQ(steps.size(), 3u) << steps.dump();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(steps[i]["date"], FormatDateTime(now.AddDays(i - 3), "yyyy-MM-dd"));
    EXPECT_EQ(steps[i]["steps"], 3000);
  }
  EXPECT_EQ(flow.Find("StepCount")->GetComponent<Text>()->text(), "0歩") << "today starts again";
  EXPECT_EQ(repositories.historyRepository.stepsCount, 10200);
  EXPECT_EQ(repositories.historyRepository.todaysStepsCount, 0);
}

}  // namespace
}  // namespace nk
