// The tub filling and the bath trivia as a user takes them in the app, against the local
// server: the tub timer's preset and remembered time, its end (once, with a sound that loops
// until the stop button), the notification while the app is away and what withholds it, the
// check's reward and the way on to a bath; the trivia's bag over a round of sixteen and
// after, its page that turns by itself, and what each sender counts of the reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bath/BathBoilClock.h"
#include "bath/BathBoilSetTimerManager.h"
#include "bath/BathTimerManager.h"
#include "bath/BathTriviaTalkManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Clock.h"
#include "platform/device/NotificationBridge.h"
#include "platform/input/InputSystem.h"
#include "scenario/talk/AdvInstant.h"
#include "tests/app/bath/BathFlowFixture.h"
#include "tests/support/AppFlow.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using testing::AppFlow;

class BathTubTriviaTest : public testing::BathFlowFixture {
 protected:
  void OpenTubTimer() {
    flow.Tap("BathBoilButton");
    ASSERT_TRUE(flow.MenuShown("BathBoilSetTimer"));
    ASSERT_TRUE(Listen());
  }
  // The tub timer started at m:s from the bath top.
  void StartTub(int m, int s) {
    OpenTubTimer();
    BathWheels& wheels = Menu<BathBoilSetTimerManager>()->wheels;
    wheels.timerMin->SetTime(m);
    wheels.timerSec->SetTime(s);
    flow.Frames(2);
    flow.Tap("BathBoilStartButton");
    ASSERT_TRUE(flow.MenuShown("BathBoilViewTimer"));
    ASSERT_TRUE(Listen());
  }
  // Seconds left of the tub's countdown.
  double Left() { return BathBoilClock(flow.user()).Refresh(clock()); }
  std::string TimerText() { return flow.Find("BathBoilTimerText")->GetComponent<Text>()->text(); }
  NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Of(flow.engine()).device()); }
  int Starts(const std::string& clip) {
    const auto& starts = Device().starts();
    return static_cast<int>(std::count_if(starts.begin(), starts.end(), [&](const AudioStart& s) { return s.clip == clip; }));
  }
  bool SeLoops(const std::string& clip) {
    for (const auto& source : SoundManager::InScene(flow.engine())->Sources(SoundType::SE))
      if (source && source->isPlaying() && source->loop && source->clip() && source->clip()->name() == clip) return true;
    return false;
  }
  std::vector<JavaCall> TubNotices() {
    std::vector<JavaCall> found;
    RecordingNotificationBridge* recorder = NotificationBridge::Of(flow.engine()).recorder();
    if (!recorder) return found;
    for (const JavaCall& call : recorder->calls())
      if (!call.args.empty() && call.args[0] == JavaValue(std::string("200000"))) found.push_back(call);
    return found;
  }
  void Away() {
    flow.engine().SetFocused(false);
    flow.engine().SetPaused(true);
  }
  void Back() {
    flow.engine().SetPaused(false);
    flow.engine().SetFocused(true);
  }
  int Requests(const std::string& endpoint) {
    int n = 0;
    for (const auto& [path, body] : flow.Requests())
      if (path.find(endpoint) != std::string::npos) ++n;
    return n;
  }
  // The trivia talk that plays now, skipped once its text shows; the number told.
  int SkipTrivia() {
    EXPECT_TRUE(flow.MenuShown("BathTriviaTalk"));
    const int told = Menu<BathTriviaTalkManager>()->told();
    EXPECT_TRUE(flow.Until([&] {
      if (flow.CurrentMenu() == "BathTriviaRetry") return true;
      InputSystem::Of(flow.engine()).Tap("BathTriviaSkipButton");
      return false;
    }));
    EXPECT_TRUE(flow.MenuShown("BathTriviaRetry"));
    return told;
  }

};

TEST_F(BathTubTriviaTest, TheTubTimerOffersTwoMinutesFirstThenTheTimeUsedLast) {
  OpenBathTop();
  OpenTubTimer();
  BathWheels& wheels = Menu<BathBoilSetTimerManager>()->wheels;
  EXPECT_EQ(wheels.timerMin->itemCnt, 2) << "a new record's tub takes two minutes";
  EXPECT_EQ(wheels.timerSec->itemCnt, 0);
  wheels.timerMin->SetTime(0);
  wheels.timerSec->SetTime(0);
  flow.Frames(2);
  flow.Tap("BathBoilStartButton");
  flow.Frames(30);
  EXPECT_EQ(flow.CurrentMenu(), "BathBoilSetTimer") << "00:00 starts nothing";
  EXPECT_FALSE(flow.user().isBoiling);
  wheels.timerSec->SetTime(30);
  flow.Frames(2);
  flow.Tap("BathBoilStartButton");
  ASSERT_TRUE(flow.MenuShown("BathBoilViewTimer")) << "the button stayed usable";
  EXPECT_EQ(flow.user().saveTime, 30);
  EXPECT_EQ(flow.user().bathBoilTime, 30);
  EXPECT_TRUE(flow.user().isBoiling) << "the alarm's call is held back while the tub fills";
  EXPECT_EQ(TimerText(), "00:30");

  // Stopped early: the check all the same, the busy flag cleared, the filling reported.
  ASSERT_TRUE(Listen());
  flow.Tap("BathBoilStopButton");
  ASSERT_TRUE(flow.MenuShown("BathBoilCheck"));
  EXPECT_FALSE(flow.user().isBoiling);
  ASSERT_TRUE(flow.Until([&] { return Requests("set_fill_bath_timer.php") == 1; }));
  flow.Tap("BathBoilNothingButton");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  ASSERT_TRUE(Listen());
  OpenTubTimer();
  EXPECT_EQ(wheels.timerMin->itemCnt, 0);
  EXPECT_EQ(wheels.timerSec->itemCnt, 30) << "the time used last";

  RepositoryManager& saved = *RepositoryManager::InScene(flow.engine());
  saved.userInformationRepository.bathBoilTime = 120;
  ASSERT_TRUE(saved.LoadUserRepository());
  EXPECT_EQ(saved.userInformationRepository.bathBoilTime, 30) << "remembered across launches";
}

TEST_F(BathTubTriviaTest, TheFullTubIsAnnouncedOnceAndItsSoundLoopsUntilTheStopButton) {
  OpenBathTop();
  StartTub(0, 30);
  Wait(Left() - 0.5);
  EXPECT_EQ(TimerText(), "00:00") << "no whole second is left, and the end has not passed";
  EXPECT_FALSE(SeLoops("SE_001"));
  Wait(0.6);
  EXPECT_TRUE(SeLoops("SE_001")) << "the first frame after the end";
  EXPECT_EQ(Starts("SE_001"), 1);
  ASSERT_TRUE(flow.Until([&] { return Starts("vo_01_6303") == 1; })) << "ひより says the tub is full";
  EXPECT_EQ(TimerText(), "00:00");
  ASSERT_TRUE(Listen());
  // Later frames, and a return from the background, announce nothing again.
  Wait(60);
  Away();
  Back();
  Wait(5);
  EXPECT_EQ(Starts("SE_001"), 1);
  EXPECT_EQ(Starts("vo_01_6303"), 1);
  EXPECT_TRUE(SeLoops("SE_001")) << "the sound goes on until the stop button";
  EXPECT_EQ(flow.CurrentMenu(), "BathBoilViewTimer") << "the stop button is the only way on";

  const int coins = UserStatusManager::Of(flow.engine()).coin;
  flow.Tap("BathBoilStopButton");
  ASSERT_TRUE(flow.MenuShown("BathBoilCheck"));
  EXPECT_FALSE(SeLoops("SE_001"));
  ASSERT_TRUE(flow.Until([&] { return UserStatusManager::Of(flow.engine()).coin > coins; }))
      << "the filling's reward counts up";

  // On to a bath: the slow and the quick bath start at their remembered times.
  flow.Tap("BathBoilSlowlyButton");
  ASSERT_TRUE(flow.MenuShown("BathTimer"));
  EXPECT_EQ(flow.user().bathStyle, BATHSTYLE::SLOWLY);
  EXPECT_EQ(Menu<BathTimerManager>()->wheels.timerMin->itemCnt, 25);
  flow.Tap("BathTimerSetButton");
  ASSERT_TRUE(flow.MenuShown("BathMode"));
  EXPECT_EQ(flow.user().saveTime, 1500);
  EXPECT_TRUE(flow.user().isBathing);
}

// The notification speaks for the time left: with 90 s left it is due in 1:30 (or a second
// less); once the tub is full there is nothing left to announce, though the set time was
// 2:00.
TEST_F(BathTubTriviaTest, TheAppAwayAnnouncesTheFullTubOnlyWhileTimeIsLeft) {
  OpenBathTop();
  StartTub(2, 0);
  Wait(Left() - 90);
  Away();
  std::vector<JavaCall> notices = TubNotices();
  ASSERT_EQ(notices.size(), 1u);
  // id, text, month, day, hour, minute, second, sound.
  EXPECT_EQ(notices[0].method, "AddTime");
  EXPECT_EQ(notices[0].args[1], JavaValue(std::string("ひより：お湯がたまったよ！あふれる前に、止めに行こう！")));
  EXPECT_EQ(notices[0].args[3], JavaValue(0));
  EXPECT_EQ(notices[0].args[4], JavaValue(0));
  EXPECT_EQ(notices[0].args[5], JavaValue(1));
  EXPECT_TRUE(notices[0].args[6] == JavaValue(30) || notices[0].args[6] == JavaValue(29));
  EXPECT_EQ(notices[0].args[7], JavaValue(std::string("alarm")));
  Back();
  notices = TubNotices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].method, "CancelNotification");

  // The notification switches off: nothing.
  flow.user().allNotification = 0;
  Away();
  Back();
  EXPECT_EQ(TubNotices().size(), 2u);
  flow.user().allNotification = 1;

  // After the end: nothing is left, nothing is scheduled.
  Wait(Left() + 1);
  ASSERT_TRUE(SeLoops("SE_001"));
  Away();
  Back();
  EXPECT_EQ(TubNotices().size(), 2u) << "a full tub schedules no notification due now or in the past";
}

TEST_F(BathTubTriviaTest, SixteenTriviaInARowAreAllDifferentAndTheSeventeenthStartsANewRound) {
  OpenBathTop();
  flow.Tap("BathTriviaButton");
  std::set<int> told;
  for (int i = 0; i < 16; ++i) {
    if (i > 0) flow.Tap("BathTriviaRetryButton");
    told.insert(SkipTrivia());
  }
  EXPECT_EQ(told.size(), 16u);
  EXPECT_EQ(*told.begin(), 1);
  EXPECT_EQ(*told.rbegin(), 16);
  EXPECT_TRUE(flow.user().triviaVoiceNum.empty());
  flow.Tap("BathTriviaRetryButton");
  const int seventeenth = SkipTrivia();
  EXPECT_GE(seventeenth, 1);
  EXPECT_LE(seventeenth, 16);
  EXPECT_EQ(flow.user().triviaVoiceNum.size(), 15u) << "a new round of sixteen";
  EXPECT_EQ(Requests("set_bath_trivia.php"), 17) << "one request a trivia";

  // Back at the bath top the bag is full again.
  flow.Tap("BathTriviaTopButton");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  EXPECT_EQ(flow.user().triviaVoiceNum.size(), 16u);
}

// The first page turns by itself once its voice and text have ended; the window's own tap
// area takes no touch on this screen, and takes touches again once it has gone.
TEST_F(BathTubTriviaTest, ATriviaTurnsItsPageByItselfAndTheWindowTakesNoTap) {
  OpenBathTop();
  flow.Tap("BathTriviaButton");
  ASSERT_TRUE(flow.MenuShown("BathTriviaTalk"));
  const int told = Menu<BathTriviaTalkManager>()->told();
  ASSERT_GE(told, 1);
  GameObject* box = flow.Find("AdvTalkManager");
  AdvInstant* talk = box ? box->GetComponent<AdvInstant>() : nullptr;
  ASSERT_NE(talk, nullptr);
  EXPECT_NE(talk->talkScript().find("vo_01_" + std::to_string(6310 + told)), std::string::npos)
      << "bath_trivia" << told << "_1 plays";
  Image* area = flow.Find("TalkTapArea")->GetComponent<Image>();
  EXPECT_FALSE(area->raycastTarget);
  flow.Frames(10);
  InputSystem::Of(flow.engine()).Tap("TalkTapArea");
  flow.Frames(2);
  EXPECT_TRUE(talk->msgText()->isUpdate()) << "a tap on the window does not complete the page";
  ASSERT_TRUE(flow.MenuShown("BathTriviaRetry")) << "the page turned by itself and the talk ended";
  EXPECT_TRUE(area->raycastTarget);
  EXPECT_FALSE(flow.user().talkAuto);
}

// The bath top passes the differences of intimacy and experience whatever their sign; the
// retry screen passes only what grew. The local server's trivia reward is one intimacy and
// five experience.
TEST_F(BathTubTriviaTest, TheBathTopPassesALossAndTheRetryOnlyAGain) {
  OpenBathTop();
  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  const int intimacy = status.character_intimacy;
  const int exp = status.exp;
  const int coin = status.coin;
  // The app believes in ten more intimacy than the server holds.
  status.character_intimacy = intimacy + 10;
  status.intimacy[0] = intimacy + 10;
  flow.Tap("BathTriviaButton");
  ASSERT_TRUE(flow.MenuShown("BathTriviaTalk"));
  ASSERT_TRUE(flow.Until([&] { return status.character_intimacy == intimacy + 1 && status.exp == exp + 5; }))
      << "intimacy counted down to the server's total: " << status.character_intimacy;
  EXPECT_EQ(status.coin, coin) << "no coins in this reward";
  SkipTrivia();

  status.character_intimacy = intimacy + 10;
  status.intimacy[0] = intimacy + 10;
  flow.Tap("BathTriviaRetryButton");
  ASSERT_TRUE(flow.MenuShown("BathTriviaTalk"));
  ASSERT_TRUE(flow.Until([&] { return status.exp == exp + 10; })) << "experience grew";
  flow.Frames(60);
  EXPECT_EQ(status.character_intimacy, intimacy + 10) << "the retry passes no loss";
  EXPECT_EQ(status.coin, coin);
}

// A failed trivia request keeps the user where she asked: no talk plays until the retry
// dialog's OK has sent it again with success. The tub's report holds nothing: the check's
// buttons lead on while it is unanswered.
TEST_F(BathTubTriviaTest, AFailedTriviaRequestWaitsForItsRetryAndTheTubReportHoldsNoButton) {
  OpenBathTop();
  flow.peer.server().InjectFault("set_bath_trivia.php", localserver::Fault::Code(10000004));
  flow.Tap("BathTriviaButton");
  ASSERT_TRUE(flow.ShowsInFront("NetworkErrorDialog"));
  flow.Frames(30);
  EXPECT_EQ(flow.CurrentMenu(), "BathTop") << "no talk before a reply";
  flow.Tap("BathTriviaButton");
  flow.Tap("NetworkErrorDialogOK");
  ASSERT_TRUE(flow.MenuShown("BathTriviaTalk"));
  EXPECT_EQ(Requests("set_bath_trivia.php"), 2) << "the dialog sent it again, the blocked button did not";
  SkipTrivia();
  flow.Tap("BathTriviaTopButton");
  ASSERT_TRUE(flow.MenuShown("BathTop"));
  ASSERT_TRUE(Listen());

  // The tub's report hangs: the check's buttons do not wait for it.
  flow.peer.server().InjectFault("set_fill_bath_timer.php", localserver::Fault::Hang());
  StartTub(0, 10);
  flow.Tap("BathBoilStopButton");
  ASSERT_TRUE(flow.MenuShown("BathBoilCheck"));
  flow.Tap("BathBoilAlmostButton");
  ASSERT_TRUE(flow.MenuShown("BathTimer"));
  EXPECT_EQ(flow.user().bathStyle, BATHSTYLE::ALMOST);
  EXPECT_EQ(Menu<BathTimerManager>()->wheels.timerMin->itemCnt, 10) << "the quick bath's 10:00";
  flow.peer.server().ReleaseHangs();
}

}  // namespace
}  // namespace nk
