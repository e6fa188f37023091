// The personalised bath plan as a user takes it in the app, against the local server: the
// inputs on their wheels and chips, saved and shown again; a bedtime before the bath time
// refused by its dialog; the result's four lines as the plan's rules write them, with the
// plan's reward asked for on each visit; the plan's timer into the running bath, timed or
// untimed, and the record that bath ends in.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "bath/BathCountdown.h"
#include "bath/BathPrivateInputInfoManager.h"
#include "bath/BathPrivateMacro.h"
#include "bath/BathPrivateResultManager.h"
#include "bath/BathPrivateTimerManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/Text.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "tests/app/bath/BathFlowFixture.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "ui/header/SetHeaderState.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using localserver::Fault;
using testing::AppFlow;

// The inputs as the user sets them: minutes on the 0-30 hour scale and the chips' positions.
struct Inputs {
  int bath, bed;
  int style, temperature;
};

class BathPlanFlowTest : public testing::BathFlowFixture {
 protected:
  BathPrivateInputInfoManager& input() {
    return *MenuManager::InScene(flow.engine())->Find<BathPrivateInputInfoManager>();
  }
  void OpenPlan() {
    OpenBathTop();
    flow.Tap("BathPrivateButton");
    ASSERT_TRUE(flow.MenuShown("BathPrivateInputInfo"));
    ASSERT_TRUE(Listen());
  }
  // What the controls show: the two times and the chosen chips.
  Inputs Shown() {
    BathPrivateInputInfoManager& in = input();
    const BathPlanInput read = in.Inputs();
    return {read.bathTime, read.bedTime, in.styleDB->value(), in.temperatureDB->value()};
  }
  void Enter(const Inputs& inputs) {
    BathPrivateInputInfoManager& in = input();
    in.bathingTimeMin->SetTime(inputs.bath / 60);
    in.bathingTimeSec->SetTime(inputs.bath % 60 / 5);
    in.bedTimeMin->SetTime(inputs.bed / 60);
    in.bedTimeSec->SetTime(inputs.bed % 60 / 5);
    flow.Tap("BathPlanStyle" + std::to_string(inputs.style));
    flow.Tap("BathPlanTemperature" + std::to_string(inputs.temperature));
    ASSERT_TRUE(flow.Until([&] {
      const Inputs now = Shown();
      return now.bath == inputs.bath && now.bed == inputs.bed;
    })) << "the wheels stand on the times";
  }
  std::string Line(const std::string& name) { return flow.Find(name)->GetComponent<Text>()->text(); }
  int PlanRequests() {
    int n = 0;
    for (const auto& [endpoint, body] : flow.Requests()) n += endpoint == "set_dicerning_bath.php";
    return n;
  }
  // The user record as the next launch reads it from the save file.
  UserInformationRepository Saved() {
    Engine engine;
    SettingsService::Of(engine).settings = SettingsService::Of(flow.engine()).settings;
    auto& repositories = engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
    repositories.LoadUserRepository();
    return repositories.userInformationRepository;
  }

};

// From the inputs through the result (its four lines, the reward at each visit) and the
// plan's timer of 11 minutes into a timed bath, to the record that bath ends in.
TEST_F(BathPlanFlowTest, ThePlanRunsFromItsInputsThroughItsTimerToTheBathsRecord) {
  OpenPlan();
  EXPECT_EQ(Shown().bath, 0) << "a new account's inputs stand at 00:00";
  // 21:00 to 23:30, a full bath at 40℃: the gap of 150 minutes counts as 105, 10.9882 minutes.
  Enter({21 * 60, 23 * 60 + 30, 0, 2});
  flow.peer.server().ClearRequests();
  const int coins = UserStatusManager::Of(flow.engine()).coin;
  flow.Tap("BathPlanDecideButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
  EXPECT_EQ(Line("BathPlanLine1"), "心地よく眠るための\nあなたのベスト入浴時間は\n20時頃です。");
  EXPECT_EQ(Line("BathPlanLine2"), "入浴温度40℃であれば");
  EXPECT_EQ(Line("BathPlanLine3"), "入浴時間は11分がお勧めです。");
  EXPECT_EQ(Line("BathPlanLine4"), "");
  EXPECT_EQ(flow.user().bestTime, 11.0f);
  ASSERT_TRUE(flow.Until([&] { return UserStatusManager::Of(flow.engine()).coin == coins + 5; }))
      << "the plan's reward counts up in the header";
  EXPECT_EQ(PlanRequests(), 1);

  flow.Tap("BathPlanBathingButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateTimer"));
  EXPECT_EQ(Line("BathPlanTimeText"), "11:00");
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
  ASSERT_TRUE(flow.Until([&] { return PlanRequests() == 2; })) << "asked again when the result shows again";
  ASSERT_TRUE(flow.Until([&] { return UserStatusManager::Of(flow.engine()).coin == coins + 10; }));

  flow.Tap("BathPlanBathingButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateTimer"));
  flow.Tap("BathPlanTimerSetButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().saveTime, 660);
  EXPECT_EQ(flow.user().bathStyle, BATHSTYLE::PRIVATE);
  EXPECT_NEAR(BathCountdown::DeadlineOf(flow.user()).Left(clock()), 660, 1) << "an end 11 minutes ahead";
  EXPECT_TRUE(flow.Find("BathSetTime")->activeInHierarchy()) << "a timed bath";

  clock().Advance(661);
  ASSERT_TRUE(flow.Until([&] {
    if (flow.FrontDialog() == "BathTimeUpDialog") return true;
    if (GameObject* area = flow.Find("TalkTapArea"); area && area->activeInHierarchy())
      InputSystem::Of(flow.engine()).Tap("TalkTapArea");
    return false;
  }) && testing::StepUntilDialogsIdle(flow.engine()));
  flow.Tap("BathTimeUpEnd");
  ASSERT_TRUE(flow.ShowsInFront("BathCompleateCheckDialog"));
  flow.Tap("BathCompleateYes");
  ASSERT_TRUE(flow.MenuShown("BathAnnser"));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  ASSERT_TRUE(Listen());
  flow.Tap("BathRelax1Button");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  const auto records = flow.peer.server().BathRecords(flow.user().UserId);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].bathStyle, 4) << "the plan's bath";
  EXPECT_EQ(records[0].bathTime, 660);
}

// The inputs are saved with the decision, and the screen stands on them at the next visit
// and after a restart; saved positions outside the lists and the scale stand on their ends.
TEST_F(BathPlanFlowTest, TheInputsAreSavedAndShownAgain) {
  OpenPlan();
  const Inputs entered{23 * 60 + 30, 25 * 60, 1, 4};
  Enter(entered);
  flow.Tap("BathPlanDecideButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
  const UserInformationRepository saved = Saved();
  EXPECT_EQ(saved.bathime, 1410);
  EXPECT_EQ(saved.bedtime, 1500);
  EXPECT_EQ(saved.styleNum, 1);
  EXPECT_EQ(saved.temperatureNum, 4);
  EXPECT_TRUE(saved.bestBathTimeZone.empty()) << "the result lines are not saved";

  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathPrivateInputInfo"));
  ASSERT_TRUE(flow.Until([&] { return Shown().bath == entered.bath && Shown().bed == entered.bed; }));
  EXPECT_EQ(Shown().style, 1);
  EXPECT_EQ(Shown().temperature, 4);

  // A save file from elsewhere: positions and times beyond what the screen offers.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  flow.user().styleNum = 7;
  flow.user().temperatureNum = -3;
  flow.user().bathime = 99999;
  flow.user().bedtime = -40;
  ASSERT_TRUE(Listen());
  flow.Tap("BathPrivateButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateInputInfo"));
  ASSERT_TRUE(flow.Until([&] { return Shown().bath == 30 * 60 + 55; }));
  EXPECT_EQ(Shown().bed, 0);
  EXPECT_EQ(Shown().style, 3);
  EXPECT_EQ(Shown().temperature, 0);
}

// A bedtime before the bath time opens the dialog and stores nothing; its OK leaves the
// screen as it was, and the decision works at once; a bedtime equal to the bath time is a
// plan (a gap of 0).
TEST_F(BathPlanFlowTest, ABedtimeBeforeTheBathTimeIsRefusedByItsDialog) {
  OpenPlan();
  Enter({22 * 60, 21 * 60 + 55, 0, 0});
  flow.Tap("BathPlanDecideButton");
  ASSERT_TRUE(flow.ShowsInFront("BathPrivateCheckDialog"));
  EXPECT_EQ(flow.CurrentMenu(), "BathPrivateInputInfo");
  EXPECT_EQ(flow.user().bathime, 0) << "nothing stored";
  EXPECT_EQ(Saved().bedtime, 0);
  flow.Tap("BathPrivateCheckOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  EXPECT_EQ(Shown().bed, 21 * 60 + 55) << "the screen as it was";

  input().bedTimeMin->SetTime(22);
  input().bedTimeSec->SetTime(0);
  ASSERT_TRUE(flow.Until([&] { return Shown().bed == 22 * 60; }));
  flow.Tap("BathPlanDecideButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
  const BathPlan plan = BathPrivateMacro({22 * 60, 22 * 60, "全身浴", "42℃"});
  EXPECT_EQ(Line("BathPlanLine2"), plan.advice);
  EXPECT_EQ(Line("BathPlanLine3"), plan.temperatureAdvice);
  EXPECT_EQ(Line("BathPlanLine4"), "入浴温度39℃で入浴時間は8分がお勧めです。");
}

// A plan without a length (a shower) says so on its timer, and both buttons start an
// untimed bath.
TEST_F(BathPlanFlowTest, APlanWithoutALengthStartsAnUntimedBath) {
  for (const char* button : {"BathPlanTimerSetButton", "BathPlanNoTimerButton"}) {
    SCOPED_TRACE(button);
    OpenPlan();
    Enter({21 * 60, 23 * 60 + 30, 3, 0});
    flow.Tap("BathPlanDecideButton");
    ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
    EXPECT_EQ(Line("BathPlanLine4"), "シャワー利用のため入浴時間はご案内対象外となります。");
    flow.Tap("BathPlanBathingButton");
    ASSERT_TRUE(flow.MenuShown("BathPrivateTimer"));
    EXPECT_EQ(Line("BathPlanTimeText"), BathPrivateTimerManager::kNoTimeText);
    flow.Tap(button);
    ASSERT_TRUE(flow.MenuShown("BathMode"));
    EXPECT_EQ(flow.user().saveTime, 0);
    EXPECT_TRUE(flow.Find("BathNoTime")->activeInHierarchy()) << "an untimed bath";
    ASSERT_TRUE(Listen());
    flow.Tap("NavigationBarBack");
    ASSERT_TRUE(flow.MenuShown("BathTop"));
    flow.Tap("NavigationBarBack");
    ASSERT_TRUE(flow.ShowsInFront("BathRecordCheckDialog"));
    flow.Tap("BathRecordCheckYes");
    ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  }
}

// A reply whose totals equal the user status counts nothing up.
TEST_F(BathPlanFlowTest, TheRewardCountsOnlyTotalsAboveTheStatus) {
  OpenPlan();
  Enter({21 * 60, 23 * 60, 0, 0});
  const UserStatusManager& status = UserStatusManager::Of(flow.engine());
  const int coins = status.coin, exp = status.exp;
  flow.peer.server().InjectFault(
      "set_dicerning_bath.php",
      Fault::NonJson(fmt::format(R"({{"code":0,"intimacy":{},"exp":{},"coin":{}}})", status.character_intimacy, exp,
                                 coins)));
  flow.Tap("BathPlanDecideButton");
  ASSERT_TRUE(flow.MenuShown("BathPrivateResult"));
  auto* result = MenuManager::InScene(flow.engine())->Find<BathPrivateResultManager>();
  ASSERT_TRUE(flow.Until([&] { return result->isApiEnd; }));
  flow.Frames(20);
  const SetHeaderState& header = *result->headerState;
  EXPECT_FALSE(header.ExpGet());
  EXPECT_FALSE(header.coinGet);
  EXPECT_EQ(status.coin, coins);
  EXPECT_EQ(status.exp, exp);

}

}  // namespace
}  // namespace nk
