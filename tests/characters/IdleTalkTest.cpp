// The idle talk of the home screen: the idle time, the lottery between an incoming call and
// the leaving voice, the call's sixteen talks and the leaving voice, on a stepped clock.
#include "characters/IncomingController.h"
#include "characters/LeavingController.h"

#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/Button.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/RecordingTalkBox.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

// The talk box of the tests: each talk is recorded and ends in the next frame.
using test::RecordingTalkBox;

// The idle talks of companion 2, each with its key as its script.
std::string VoiceTable() {
  // One row for each script the tests may need. {0:02} uses the same number twice, padded to two
  // digits, so 7 gives home_incoming_2_07 as both key and value.
  std::string csv = "key,value\n";
  for (int n = 1; n <= 16; ++n) csv += fmt::format("home_incoming_2_{0:02},home_incoming_2_{0:02}\n", n);
  for (int r = 1; r <= 3; ++r) csv += fmt::format("home_leaving_2_{0:02},home_leaving_2_{0:02}\n", r);
  return csv;
}

class IdleTalkTest : public ::testing::Test {
 protected:
  IdleTalkTest() {
    content.Add(MasterTableAddresses::kHomeVoiceText, VoiceTable());
    content.Install(engine());
    DataTableManager& tables = *DataTableManager::InScene(engine());
    tables.HomeVoiceText().Get(nullptr);
    EXPECT_TRUE(testing::StepUntil(engine(), [&] { return tables.HomeVoiceText().IsLoaded(); }));
    UserStatusManager::Of(engine()).character_id = 2;
    user().progress = TutorialProgress::FirstStart;
    user().isHomeActive = true;
    RectTransform& canvas = test::MakeCanvas(engine());
    // A place to touch that is well away from the call button, so that a tap counts as a touch
    // without answering a call.
    test::MakeImage(canvas.gameObject(), "Floor", {0, -600}, {1080, 400});
    Image& call = test::MakeImage(canvas.gameObject(), "CallButton", {420, 200}, {180, 180});
    call.gameObject().AddComponent<Button>();
    Scene& scene = engine().scenes().active();
    GameObject& parts = scene.CreateObject("IdleParts");
    talkBox = &parts.AddComponent<RecordingTalkBox>();
    leaving = &parts.AddComponent<LeavingController>();
    voice = &parts.AddComponent<LeavingVoiceController>();
    // Sits on the button's own object, so whether that object is active tells whether the call is
    // showing.
    incoming = &call.gameObject().AddComponent<IncomingController>();
    drawer = &scene.CreateObject("Drawer").AddComponent<MenuDrag>();
    leaving->menuDrags = {drawer};
    leaving->incoming = incoming;
    leaving->callButton = &call.gameObject();
    // Replaces the lottery's random draw, so a test decides the outcome: 0 rings the call, 1 gives
    // the leaving voice. It reads nextDraw at the time of the draw, so a test can change it
    // between two lotteries.
    leaving->draw = [this] { return nextDraw; };
    incoming->leavingController = leaving;
    incoming->talkManager = talkBox;
    voice->leavingController = leaving;
    voice->talkManager = talkBox;
    // Comes last, when the controllers already know each other, the button and the draw.
    leaving->LeavingInit();
  }
  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  void Idle(double seconds) {
    // Seconds become frames at 60 a second. The added 0.5 rounds to the nearest frame, since a
    // product such as 0.1 * 60 might fall just short of 6 and lose one when cut.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine().Step(testing::kFrame);
  }
  // Both sides have to agree: the lottery has started a call and its button is showing.
  bool Ringing() { return leaving->IncomingStart() && incoming->gameObject().activeSelf(); }

  testing::HttpAccessFixture http;
  test::TempContent content;
  RecordingTalkBox* talkBox = nullptr;
  LeavingController* leaving = nullptr;
  LeavingVoiceController* voice = nullptr;
  IncomingController* incoming = nullptr;
  MenuDrag* drawer = nullptr;
  int nextDraw = 0;
};

TEST_F(IdleTalkTest, BeforeTheTutorialEndsTheIdleTimeNeverCounts) {
  user().progress = TutorialProgress::HomeTutorial;
  // Longer than the 30 seconds that would otherwise ring the call.
  Idle(40);
  EXPECT_EQ(leaving->notTapTime, 0);
  EXPECT_FALSE(Ringing());
}

TEST_F(IdleTalkTest, ThirtyIdleSecondsRingTheCallAndATouchThenDoesNotRestartThem) {
  Idle(29);
  EXPECT_FALSE(Ringing());
  InputSystem::Of(engine()).Tap("Floor");
  // 58.5 seconds have passed in all, but only 29.5 since the touch. Another second takes it past
  // 30.
  Idle(29.5);
  EXPECT_FALSE(Ringing()) << "a touch starts the 30 s again";
  Idle(1);
  ASSERT_TRUE(Ringing());
  EXPECT_TRUE(incoming->gameObject().GetComponent<Button>()->interactable());
  Idle(10);
  InputSystem::Of(engine()).Tap("Floor");
  // Set before the second lottery, so that this one gives the leaving voice.
  nextDraw = 1;
  // Only 20.5 seconds after the touch but more than 30 after the first lottery. Had the touch
  // started the time again, the call would still be ringing.
  Idle(20.5);
  EXPECT_FALSE(Ringing()) << "30 s after the first lottery it is drawn again, the touch notwithstanding";
  ASSERT_EQ(talkBox->played, std::vector<std::string>{"home_leaving_2_01"});
}

TEST_F(IdleTalkTest, AnOpenDrawerHoldsTheIdleTimeWithoutResettingIt) {
  Idle(20);
  drawer->menuState = MenuDrag::MenuState::open;
  Idle(60);
  EXPECT_FALSE(Ringing());
  drawer->menuState = MenuDrag::MenuState::close;
  // 20 seconds before the drawer opened and 10.5 after make 30.5. If the drawer had reset the
  // time, 10.5 would not be enough; if it had gone on counting, the call would have rung while it
  // was open.
  Idle(10.5);
  EXPECT_TRUE(Ringing());
}

TEST_F(IdleTalkTest, SixteenAnsweredCallsPlayEachCallTalkOnce) {
  std::set<std::string> heard;
  // With no call ringing an answer has no effect, so this one uses up none of the sixteen talks.
  incoming->Response();
  EXPECT_TRUE(talkBox->played.empty()) << "no call is offered";
  for (int call = 0; call < 16; ++call) {
    Idle(30.1);
    ASSERT_TRUE(Ringing()) << call;
    incoming->Response();
    EXPECT_TRUE(leaving->TalkDisplayFlag());
    // Six frames, enough for a talk that the recording box ends in the next one.
    Idle(0.1);
    EXPECT_FALSE(leaving->TalkDisplayFlag());
    EXPECT_FALSE(incoming->gameObject().activeSelf()) << "the call ends with its talk";
  }
  heard.insert(talkBox->played.begin(), talkBox->played.end());
  // Sixteen different keys from sixteen answered calls mean that none was repeated before all had
  // been heard.
  EXPECT_EQ(heard.size(), 16u);
  EXPECT_EQ(*heard.begin(), "home_incoming_2_01");
}

TEST_F(IdleTalkTest, ALeavingVoiceDueDuringAnAlarmCallWaitsForItsEnd) {
  nextDraw = 1;
  user().isCallDialog = true;
  // The idle time runs out during the alarm call: the voice is marked as due, but nothing is
  // played yet.
  Idle(31);
  EXPECT_TRUE(leaving->LeavingVoicePlay());
  EXPECT_TRUE(talkBox->played.empty());
  user().isCallDialog = false;
  // No second lottery is needed: the waiting voice plays within a few frames of the call's end,
  // and its mark is then cleared.
  Idle(0.1);
  EXPECT_EQ(talkBox->played, std::vector<std::string>{"home_leaving_2_01"});
  EXPECT_FALSE(leaving->LeavingVoicePlay());
}

}  // namespace
}  // namespace nk
