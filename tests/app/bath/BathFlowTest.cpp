// The bath as a user takes it in the app, against the local server: from the home through a
// timed slow bath that runs out, an extension and the end to the rating, whose record the
// server stores and whose rewards the header counts up; the background notification and what
// withholds it; leaving a running bath from the bath top.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bath/BathModeManager.h"
#include "bath/BathTimerManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Clock.h"
#include "platform/device/NotificationBridge.h"
#include "platform/input/InputSystem.h"
#include "tests/app/bath/BathFlowFixture.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using testing::AppFlow;

class BathFlowTest : public testing::BathFlowFixture {
 protected:
  void OpenTimer() {
    ASSERT_TRUE(Listen());
    flow.Tap("BathButton");
    ASSERT_TRUE(flow.MenuShown("BathTop"));
    flow.Tap("BathReportButton");
    ASSERT_TRUE(flow.MenuShown("BathStyle"));
    flow.Tap("BathSlowlyButton");
    ASSERT_TRUE(flow.MenuShown("BathTimer"));
  }
  void StartSlowBath() {
    OpenTimer();
    flow.Tap("BathTimerSetButton");
    ASSERT_TRUE(flow.MenuShown("BathMode"));
  }
  // Reads the companion's lines on, a tap a frame, until the dialog shows in front.
  bool ListenUntil(const std::string& dialog) {
    return flow.Until([&] {
      if (flow.FrontDialog() == dialog) return true;
      if (GameObject* area = flow.Find("TalkTapArea"); area && area->activeInHierarchy())
        InputSystem::Of(flow.engine()).Tap("TalkTapArea");
      return false;
    }) && testing::StepUntilDialogsIdle(flow.engine());
  }
  std::vector<JavaCall> Notifications() {
    RecordingNotificationBridge* recorder = NotificationBridge::Of(flow.engine()).recorder();
    return recorder ? recorder->calls() : std::vector<JavaCall>{};
  }
  int BathNotices() {
    int n = 0;
    for (const JavaCall& call : Notifications())
      if (call.method == "AddTime" && !call.args.empty() && call.args[0] == JavaValue(std::string("100000"))) ++n;
    return n;
  }

};

// Back on the home while a bath still runs (after a restart of the app, say), the bath's own
// question asks whether to go back to it.
TEST_F(BathFlowTest, TheHomeAsksAboutABathThatStillRuns) {
  flow.user().isBathing = true;
  flow.GoTo("Home");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("DuringBathiDialog"); }));
}

TEST_F(BathFlowTest, ATimedBathWithAnExtensionEndsInARecordAndItsRewards) {
  OpenTimer();
  auto* timer = Menu<BathTimerManager>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->wheels.timerMin->itemCnt, 25) << "a new record's slow bath is 25:00";
  EXPECT_EQ(timer->wheels.timerSec->itemCnt, 0);
  flow.Tap("BathTimerSetButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().saveTime, 1500);
  EXPECT_TRUE(flow.user().isBathing);

  Wait(1501);
  ASSERT_TRUE(ListenUntil("BathTimeUpDialog")) << "after the closing line";
  EXPECT_EQ(flow.user().totalBathTime, 1500);
  // A return from the background, or a second end of the line, asks for the dialog again.
  flow.engine().SetFocused(false);
  flow.engine().SetFocused(true);
  Menu<BathModeManager>()->BathTimeEndDialog();
  const UIDialogManager& dialogs = *UIDialogManager::InScene(flow.engine());
  EXPECT_EQ(dialogs.ActiveDialogCount(), 1);
  EXPECT_FALSE(dialogs.FrontDialog()->IsAnimation()) << "the open dialog is not opened again";
  flow.Tap("BathTimeUpExtension");
  ASSERT_TRUE(flow.MenuShown("BathExtension"));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  auto* minutes = flow.Find("BathExtensionMin")->GetComponent<InfTimeScrollController>();
  minutes->SetTime(5);
  flow.Frames(2);
  ASSERT_EQ(minutes->itemCnt, 5);
  flow.Tap("BathExtensionButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().saveTime, 300);
  Wait(301);
  ASSERT_TRUE(ListenUntil("BathTimeUpDialog"));
  flow.Tap("BathTimeUpEnd");
  ASSERT_TRUE(flow.ShowsInFront("BathCompleateCheckDialog"));
  flow.Tap("BathCompleateYes");
  ASSERT_TRUE(flow.MenuShown("BathAnnser"));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));

  ASSERT_TRUE(Listen());
  flow.peer.server().ClearRequests();
  const int coins = UserStatusManager::Of(flow.engine()).coin;
  flow.Tap("BathRelax2Button");
  flow.Tap("BathRelax1Button");  // a second answer while the first is sent counts for nothing
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  const auto records = flow.peer.server().BathRecords(flow.user().UserId);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].relaxation, 2);
  EXPECT_EQ(records[0].bathStyle, 1);
  EXPECT_EQ(records[0].bathTime, 1800);
  ASSERT_TRUE(flow.Until([&] { return UserStatusManager::Of(flow.engine()).coin > coins; }));
  EXPECT_FALSE(flow.user().isBathing) << "the bath top closes the bath";
  EXPECT_EQ(flow.user().totalBathTime, 0);
}

// The wheels start at the time used last for the style; 00:00 is refused and the button stays
// usable; the untimed button keeps the remembered time.
TEST_F(BathFlowTest, EachStyleRemembersItsTimeAndZeroIsRefused) {
  OpenTimer();
  auto* timer = Menu<BathTimerManager>();
  timer->wheels.timerMin->SetTime(0);
  timer->wheels.timerSec->SetTime(0);
  flow.Frames(2);
  flow.Tap("BathTimerSetButton");
  flow.Frames(30);
  EXPECT_EQ(flow.CurrentMenu(), "BathTimer") << "00:00 starts nothing";
  timer->wheels.timerMin->SetTime(18);
  timer->wheels.timerSec->SetTime(30);
  flow.Frames(2);
  flow.Tap("BathTimerSetButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().slowlyBathTime, 1110);
  EXPECT_EQ(flow.user().almostBathTime, 600) << "the quick bath keeps its own";
  ASSERT_TRUE(Listen());
  flow.Tap("BathEndButton");
  ASSERT_TRUE(flow.ShowsInFront("BathCompleateCheckDialog"));
  flow.Tap("BathCompleateNo");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  EXPECT_EQ(flow.CurrentMenu(), "BathMode") << "no: the bath goes on";
  EXPECT_FALSE(flow.user().isPause);

  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.ShowsInFront("BathRecordCheckDialog"));
  flow.Tap("BathRecordCheckYes");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  OpenTimer();
  EXPECT_EQ(timer->wheels.timerMin->itemCnt, 18);
  EXPECT_EQ(timer->wheels.timerSec->itemCnt, 30);
  flow.Tap("BathNotTimerButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().saveTime, 0);
  EXPECT_EQ(flow.user().slowlyBathTime, 1110) << "untimed leaves the remembered time alone";
  ASSERT_TRUE(Listen());
  flow.Tap("BathUntimedEndButton");
  ASSERT_TRUE(flow.ShowsInFront("BathCompleateCheckDialog"));
  flow.Tap("BathCompleateYes");
  ASSERT_TRUE(flow.MenuShown("BathTimerAgain")) << "an untimed slow bath asks how long it took";
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  flow.Tap("BathAgainNotTimerButton");
  ASSERT_TRUE(flow.MenuShown("BathAnnser"));
  EXPECT_EQ(flow.user().totalBathTime, 0);
}

TEST_F(BathFlowTest, TheAppAwayDuringATimedBathAnnouncesItsEndUnlessWithheld) {
  StartSlowBath();
  Wait(1200);
  flow.engine().SetFocused(false);
  flow.engine().SetPaused(true);
  ASSERT_EQ(BathNotices(), 1);
  const JavaCall scheduled = Notifications().back();
  // id, text, month, day, hour, minute, second, sound: 300 s ahead (less the frames run).
  EXPECT_EQ(scheduled.args[1], JavaValue(std::string("ひより：そろそろお風呂の時間が終わるよ。")));
  EXPECT_EQ(scheduled.args[5], JavaValue(4));
  EXPECT_EQ(scheduled.args[7], JavaValue(std::string("alarm")));
  flow.engine().SetPaused(false);
  flow.engine().SetFocused(true);
  const std::vector<JavaCall> calls = Notifications();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const JavaCall& call) {
    return call.method == "CancelNotification" && call.args[0] == JavaValue(std::string("100000"));
  }));

  // Paused: nothing to announce.
  flow.Tap("BathPauseButton");
  ASSERT_TRUE(flow.user().isPause);
  flow.engine().SetFocused(false);
  flow.engine().SetFocused(true);
  EXPECT_EQ(BathNotices(), 1);
  flow.Tap("BathPauseButton");
  // The alarm switch off: nothing either.
  flow.user().alarmNotification = 0;
  flow.engine().SetFocused(false);
  flow.engine().SetFocused(true);
  EXPECT_EQ(BathNotices(), 1);
  flow.user().alarmNotification = 1;
  // Not while another screen is open: the bath top watches the timer, it does not announce.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  flow.engine().SetFocused(false);
  flow.engine().SetFocused(true);
  EXPECT_EQ(BathNotices(), 1);
}

TEST_F(BathFlowTest, LeavingARunningBathFromTheBathTopAbandonsAndSavesIt) {
  StartSlowBath();
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  EXPECT_TRUE(flow.user().isBathing) << "the bath runs on";
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.ShowsInFront("BathRecordCheckDialog"));
  flow.Tap("BathRecordCheckYes");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  EXPECT_EQ(flow.FrontDialog(), "") << "the home does not ask about the bath";
  RepositoryManager& saved = *RepositoryManager::InScene(flow.engine());
  saved.userInformationRepository.isBathing = true;
  ASSERT_TRUE(saved.LoadUserRepository());
  EXPECT_FALSE(saved.userInformationRepository.isBathing) << "the saved copy knows the bath was abandoned";
}

}  // namespace
}  // namespace nk
