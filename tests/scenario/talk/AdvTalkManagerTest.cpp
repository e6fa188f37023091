/*
 * Plays short talk scripts through a complete talk box and checks the text, voices, windows and
 * model calls they cause. The fixture builds the engine, a silent audio device, sound files and
 * the box, then runs one frame before a test begins. A test starts a script with Play, moves time
 * on with Until or StepSeconds and turns pages with Tap. Results are read from the box itself,
 * from the device's list of started clips and from the calls list, which tests clear when only
 * later calls should count.
 */
#include "scenario/talk/AdvTalkManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenario/script/AdvDefine.h"
#include "platform/text/Utf16.h"
#include "scenario/talk/AdvTalkBoxLayout.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempResources.h"
#include "tests/support/ToneWav.h"

namespace nk {
namespace {

using testing::kFrame;

// Records what the talk box asks of the home model, one line a call.
class RecordingModel final : public TalkModel {
 public:
  // The list belongs to the fixture and is held by reference: the talk box owns this model, yet a
  // test can still search or clear what it recorded.
  explicit RecordingModel(std::vector<std::string>& calls) : calls_(calls) {}
  void SetLipSync() override { calls_.push_back("SetLipSync"); }
  void MotionChange(int n) override {
    calls_.push_back("MotionChange(" + std::to_string(n) + ")");
    // Motion 1 is the resting one. Any other motion makes IsResting answer false until motion 1 is
    // asked for again.
    resting_ = n == 1;
  }
  bool IsResting() const override { return resting_; }
  void ModelExpressionChange(int n) override { calls_.push_back("Expression(" + std::to_string(n) + ")"); }
  void SetAnimationLoop(int n) override { calls_.push_back("Loop(" + std::to_string(n) + ")"); }
  void SetEndMotion(int n) override { calls_.push_back("EndMotion(" + std::to_string(n) + ")"); }
  void SetSplitVoicePlay(int n) override { calls_.push_back("SplitVoicePlay(" + std::to_string(n) + ")"); }
  void SetSplitEndMotion() override { calls_.push_back("SplitEndMotion"); }
  void StartEndMotion() override { calls_.push_back("StartEndMotion"); }
  void SetCheekParameter(int n) override { calls_.push_back("Cheek(" + std::to_string(n) + ")"); }

 private:
  std::vector<std::string>& calls_;
  bool resting_ = true;
};

class AdvTalkManagerTest : public ::testing::Test {
 protected:
  // The silent device goes in through the initialiser list, so it is in place before the
  // SoundManager is created. SetDevice hands back the reference through which the tests read what
  // was started.
  AdvTalkManagerTest()
      : device(AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>(8000))) {
    SettingsService::Of(engine).settings.dataFolder = data.path().string();
    for (const char* voice : {"v_one", "v_two", "v_three"})
      files.AddBytes(std::string("Sound/Voice/") + voice + ".wav", test::ToneWav(1.0));
    files.AddBytes("Sound/Se/se_bell.wav", test::ToneWav(0.2));
    files.Install(engine);
    Scene& scene = engine.scenes().active();
    sound = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    user = &scene.CreateObject("RepositoryManager").AddComponent<RepositoryManager>().userInformationRepository;
    RectTransform& canvas = test::MakeCanvas(engine);
    talk = &AdvTalkBoxLayout::Create(canvas, std::make_unique<RecordingModel>(calls));
    // This gives the box its first frame before any test starts a talk. The last test builds a
    // second box to cover a talk that starts without that frame.
    engine.Step(kFrame);
  }

  // Starts a talk as a screen would; done turns true when its callback ran.
  void Play(std::string script) {
    // The flag is cleared before the task starts, so a talk that ends at once still leaves it
    // true. A second Play clears it again, which is why overlapping talks need a flag of their
    // own.
    done = false;
    engine.tasks().Start(talk->TalkPlay(std::move(script), [this] { done = true; }), "talk");
  }
  AdvInstant& instant() { return *talk->advInstant; }
  // This is the text on display, which grows as the page is typed; GetText on the same message
  // gives the whole page from its start.
  std::string Shown() { return instant().msgText()->messageText->text(); }
  // The frame limit turns a condition that never comes true into a failed assertion instead of an
  // endless loop.
  bool Until(const std::function<bool()>& condition, int frames = 600) {
    return testing::StepUntil(engine, condition, frames);
  }
  // Calls the forward button's handler directly, so no test here depends on where the button lies,
  // and then runs one frame for the box to react.
  void Tap() {
    instant().BtnForwardOnClick();
    engine.Step(kFrame);
  }
  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Counts starts by clip name alone, so it serves for sound effects as well as voices. The
  // device's list grows over the whole test unless ClearStarts empties it.
  std::size_t VoiceStarts(std::string_view clip) const {
    std::size_t n = 0;
    for (const AudioStart& s : device.starts()) n += s.clip == clip;
    return n;
  }

  // Declared ahead of device, whose initialiser needs a constructed engine.
  Engine engine;
  NullAudioDevice& device;
  testing::TempFolder data;
  test::TempResources files;
  SoundManager* sound = nullptr;
  UserInformationRepository* user = nullptr;
  AdvTalkManager* talk = nullptr;
  std::vector<std::string> calls;
  bool done = false;
};

TEST_F(AdvTalkManagerTest, APageTypesAtATenthOfASecondAndTwoTapsEndIt) {
  AdvDefine::Of(engine).SetTextSpeed(5);
  Play("[playvoice storage=v_one]おかえりなさい、[r]今日もおつかれさま。[p]");
  EXPECT_TRUE(talk->talkWindow->activeSelf());
  ASSERT_TRUE(Until([&] { return !Shown().empty(); }, 30));
  engine.StepSeconds(0.5);
  // Half a second at 0.1 s a character adds about five characters to those already shown. The
  // length is taken in UTF-16 units because Shown returns UTF-8, where each of these characters
  // takes three bytes.
  const std::size_t shown = Utf16Length(Shown());
  EXPECT_GE(shown, 4u) << "0.1 s a character, whatever the text speed";
  EXPECT_LE(shown, 7u);
  EXPECT_TRUE(Called("SetLipSync"));
  EXPECT_TRUE(sound->IsVoice("v_one"));
  Tap();
  EXPECT_EQ(Shown(), "おかえりなさい、\n今日もおつかれさま。") << "a tap while typing shows the whole text";
  EXPECT_FALSE(done);
  // Emptied here so that the two model calls checked next can only come from the tap that turns
  // the page.
  calls.clear();
  Tap();
  EXPECT_TRUE(Called("Expression(0)"));
  EXPECT_TRUE(Called("MotionChange(1)"));
  EXPECT_FALSE(sound->IsVoice("v_one")) << "the page turn stops the voice";
  ASSERT_TRUE(Until([&] { return done; }, 5));
  EXPECT_FALSE(talk->talkWindow->activeSelf());
  EXPECT_EQ(Shown(), "") << "the texts are emptied at the end";
}

TEST_F(AdvTalkManagerTest, TalkAutoTurnsOnePageASecondAfterTypingAndVoice) {
  Play("[playvoice storage=v_one]ね。[p]二ページ目。[p]");
  user->talkAuto = true;
  ASSERT_TRUE(Until([&] { return Shown() == "ね。"; }, 60));
  ASSERT_TRUE(Until([&] { return !sound->IsVoice("v_one"); }, 120));
  const double voiceEnded = engine.time().time;
  // Compares the page's whole text, not the typed part: typing six characters at 0.1 s each would
  // take far longer than the 0.1 s allowed above the one-second wait.
  ASSERT_TRUE(Until([&] { return instant().msgText()->GetText() == u"二ページ目。"; }, 200));
  const double turned = engine.time().time - voiceEnded;
  EXPECT_GE(turned, 1.0) << "ADV_WAIT_TIME after the voice";
  EXPECT_LE(turned, 1.1);
  EXPECT_FALSE(user->talkAuto) << "it serves one page";
  EXPECT_FALSE(Called("MotionChange(1)")) << "an automatic turn leaves the model";
  // Three seconds is well over the one-second wait, so a second automatic turn would have ended
  // the talk by now.
  engine.StepSeconds(3);
  EXPECT_FALSE(done) << "the next page waits for a tap";
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
}

TEST_F(AdvTalkManagerTest, ATalkEndedWithoutATapLeavesTheModelResting) {
  struct Case {
    const char* script;
    bool autoTurn;
  };
  // The first and third cases end on an automatic turn, the second by running out of script with
  // no [p]. Each one has moved the model first, so there is something to put back.
  const Case cases[] = {
      {"[modelmotionchange layer=1 motion=4][playvoice storage=v_one]ね。[p]", true},
      {"[modelmotionchange layer=1 motion=4][modelexpression layer=1 expression=3]最後の一言", false},
      {"[splitvoice layer=1 voice=v_one motion=5 expression=2 loop=1 cheek=0]ね。[p]", true},
  };
  for (const Case& c : cases) {
    // Without this, the resting calls of the case before would satisfy the search for this one.
    calls.clear();
    Play(c.script);
    user->talkAuto = c.autoTurn;
    ASSERT_TRUE(Until([&] { return done; }, 400)) << c.script;
    // The search wants these five calls next to each other and in this order, so a call slipped in
    // between or a changed order fails as well.
    const std::vector<std::string> rest = {"Expression(0)", "EndMotion(0)", "SplitVoicePlay(0)", "MotionChange(1)",
                                           "Loop(0)"};
    EXPECT_NE(std::search(calls.begin(), calls.end(), rest.begin(), rest.end()), calls.end())
        << c.script << ": the talk's motion stays";
  }
  // A talk that ends on a tap rests the model once, at its page turn.
  calls.clear();
  Play("[modelmotionchange layer=1 motion=4]ね。[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "ね。"; }, 60));
  Tap();
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
  // The tap's page turn already rests the model, so the end of the talk must not ask for motion 1
  // a second time.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "MotionChange(1)"), 1);
}

TEST_F(AdvTalkManagerTest, TalkStopEndsTheTalkAndItsVoiceAtOnce) {
  Play("[modelmotionchange layer=1 motion=4][playvoice storage=v_one]長いお話の一ページ目。[p]二ページ目。[p]");
  ASSERT_TRUE(Until([&] { return !Shown().empty(); }, 30));
  ASSERT_TRUE(sound->IsVoice("v_one"));
  // The checks after TalkStop run without a frame in between: window, voice and model must all
  // have changed inside the call. Only the callback needs a further frame.
  calls.clear();
  talk->TalkStop();
  EXPECT_FALSE(talk->talkWindow->activeSelf()) << "the window goes at once, before any tap can reach it";
  EXPECT_FALSE(sound->IsVoice("v_one"));
  EXPECT_TRUE(Called("MotionChange(1)"));
  EXPECT_FALSE(done) << "the callback follows on the next frame";
  ASSERT_TRUE(Until([&] { return done; }, 2));
  engine.StepSeconds(2);
  EXPECT_FALSE(talk->talkWindow->activeSelf());
  EXPECT_NE(Shown(), "二ページ目。") << "nothing more is read";

  // Stopped before its script has loaded, a talk plays nothing; stopping no talk does nothing.
  device.ClearStarts();
  Play("[playvoice storage=v_two]まだ[p]");
  // No frame passes between the start and this stop. The callback still has to come, but neither
  // the voice nor the window may appear afterwards.
  talk->TalkStop();
  ASSERT_TRUE(Until([&] { return done; }, 3));
  engine.StepSeconds(0.5);
  EXPECT_EQ(VoiceStarts("v_two"), 0u);
  EXPECT_FALSE(talk->talkWindow->activeSelf());
  talk->TalkStop();

  // The box serves the next talk as before.
  Play("[playvoice storage=v_three]また話そうね。[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "また話そうね。"; }, 120));
  EXPECT_TRUE(talk->talkWindow->activeSelf());
  EXPECT_TRUE(sound->IsVoice("v_three"));
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
}

TEST_F(AdvTalkManagerTest, ATalkStartedInTheFrameOfTalkStopLetsTheFirstCallbackRunNextFrame) {
  Play("[playvoice storage=v_one]一つめのお話。[p]");
  ASSERT_TRUE(Until([&] { return !Shown().empty(); }, 30));
  talk->TalkStop();
  bool secondDone = false;
  // Started by hand with a separate flag, because Play would clear done and give both talks the
  // same callback, and the test could not tell which talk had ended.
  engine.tasks().Start(talk->TalkPlay("[playvoice storage=v_two]二つめのお話。[p]", [&] { secondDone = true; }), "second");
  ASSERT_TRUE(Until([&] { return done; }, 2)) << "the stopped talk's callback, not after the second talk";
  // The second talk is still under way when the first talk's callback arrives, so the end of the
  // first must touch neither the window nor the voice now in use.
  EXPECT_FALSE(secondDone);
  ASSERT_TRUE(Until([&] { return Shown() == "二つめのお話。"; }, 120));
  EXPECT_TRUE(talk->talkWindow->activeSelf()) << "the first talk's end leaves the second its window";
  EXPECT_TRUE(sound->IsVoice("v_two"));
  Tap();
  ASSERT_TRUE(Until([&] { return secondDone; }, 5));
  EXPECT_FALSE(talk->talkWindow->activeSelf());
}

TEST_F(AdvTalkManagerTest, AWaitEmptiesTheWindowForItsTime) {
  Play("まえ[p][wait time=1500]あと[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "まえ"; }, 60));
  Tap();
  const double start = engine.time().time;
  engine.Step(kFrame);
  EXPECT_EQ(Shown(), "") << "the window is empty while it waits";
  ASSERT_TRUE(Until([&] { return instant().msgText()->GetText() == u"あと"; }, 200));
  // The script gives the wait in milliseconds, so 1500 is 1.5 s. The tolerance leaves room for the
  // few frames around the wait.
  EXPECT_NEAR(engine.time().time - start, 1.5, 0.07) << "the next page comes three frames after the wait";
  EXPECT_STREQ(instant().PhaseName(), "AdvProc");
}

TEST_F(AdvTalkManagerTest, SoundEffectsPlayOnlyWithLoopOne) {
  Play("[playse storage=se_bell loop=0][playse storage=se_bell]鈴[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "鈴"; }, 60));
  EXPECT_EQ(VoiceStarts("se_bell"), 0u) << "loop 0 and a missing loop are silent in the talk box";
  Tap();
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
  // The same box plays a second talk and the list of starts is not cleared: the count goes from 0
  // to 1 through this script alone.
  Play("[playse storage=se_bell loop=1]鈴[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "鈴"; }, 60));
  EXPECT_EQ(VoiceStarts("se_bell"), 1u);
  // Here loop=1 decides whether the effect is heard at all; it does not make the device repeat it.
  EXPECT_FALSE(device.starts().back().loop) << "played once, not looped";
}

TEST_F(AdvTalkManagerTest, NamesShowOnThePlateUpToAParenthesis) {
  Play("[name txt=\"ひより(19)\"]やっほー[p]名前なし[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "やっほー"; }, 60));
  EXPECT_EQ(instant().nameText()->GetText(), "ひより");
  EXPECT_TRUE(instant()._nameWindow->activeSelf());
  Tap();
  ASSERT_TRUE(Until([&] { return Shown() == "名前なし"; }, 60));
  EXPECT_FALSE(instant()._nameWindow->activeSelf()) << "a message without a name hides the plate";
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
  // An empty name counts as no name, so the plate must stay hidden just as it does for a message
  // with no name command.
  Play("[name txt=\"\"]語り[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "語り"; }, 60));
  EXPECT_FALSE(instant()._nameWindow->activeSelf()) << "an empty name shows no plate";
}

TEST_F(AdvTalkManagerTest, WindowChangeShowsAFaceUntilThePageTurns) {
  Play("[windowchange window=1 id=3]顔つき[p][windowchange window=1 id=9]まだ[p]");
  ASSERT_TRUE(Until([&] { return instant().windowSetInUse() == 1 && Shown() == "顔つき"; }, 60));
  // Face ids in scripts count from one, so id 3 picks the sprite at index 2.
  EXPECT_EQ(instant().faceIcon->sprite(), instant().faceIconSprite[2]);
  EXPECT_TRUE(instant().windowSet[1]->activeSelf());
  EXPECT_FALSE(instant().windowSet[0]->activeSelf());
  // The capture begins before the taps, because the second page's windowchange, which logs the
  // message checked below, is read once the first page has been turned.
  LogCapture log;
  Tap();
  Tap();
  ASSERT_TRUE(Until([&] { return Shown() == "まだ"; }, 60));
  EXPECT_EQ(instant().faceIcon->sprite(), instant().faceIconSprite[2]) << "face 9 leaves the face as it is";
  EXPECT_TRUE(log.Contains("windowchange face 9"));
  Tap();
  Tap();
  ASSERT_TRUE(Until([&] { return done; }, 5));
  EXPECT_EQ(instant().windowSetInUse(), 0) << "a tap's page turn returns to set 0";
}

TEST_F(AdvTalkManagerTest, SplitVoicesPlayInTurnWithTheirMotions) {
  Play(
      "[splitvoice layer=1 voice=v_one motion=3 expression=2 loop=1 cheek=1]"
      "[splitvoice layer=1 voice=v_two motion=4 expression=5 loop=0 cheek=0]"
      "[splitvoice layer=1 voice=v_three motion=2 expression=1 loop=1 cheek=0]ひと息で言うね。[p]");
  ASSERT_TRUE(Until([&] { return sound->IsVoice("v_one"); }, 60));
  EXPECT_TRUE(Called("MotionChange(3)"));
  // A split voice's expression counts from one in the script and from zero at the model: 2 becomes
  // 1 here, and 5 and 1 become 4 and 0 for the later clips. Motion numbers pass through unchanged.
  EXPECT_TRUE(Called("Expression(1)"));
  EXPECT_TRUE(Called("SplitVoicePlay(1)"));
  EXPECT_TRUE(Called("Cheek(1)"));
  // The count includes the clip that is playing, so it is still three during the first one and
  // reaches zero only after the last has ended.
  EXPECT_EQ(instant().splitVoiceCount(), 3u);
  ASSERT_TRUE(Until([&] { return sound->IsVoice("v_two"); }, 120));
  EXPECT_FALSE(sound->IsVoice("v_one"));
  EXPECT_TRUE(Called("MotionChange(4)"));
  EXPECT_TRUE(Called("Expression(4)"));
  ASSERT_TRUE(Until([&] { return sound->IsVoice("v_three"); }, 120));
  EXPECT_TRUE(Called("Expression(0)"));
  EXPECT_TRUE(Called("SplitEndMotion")) << "the last clip keeps the motion's end in time";
  ASSERT_TRUE(Until([&] { return instant().splitVoiceCount() == 0; }, 120));
  // Each clip was seen playing above, so a total of three means that none of them started twice.
  EXPECT_EQ(VoiceStarts("v_one") + VoiceStarts("v_two") + VoiceStarts("v_three"), 3u);
}

TEST_F(AdvTalkManagerTest, ASplitVoiceOfAnotherLayerDropsTheQueue) {
  Play(
      "[splitvoice layer=1 voice=v_one][splitvoice layer=1 voice=v_two]"
      "[splitvoice layer=2 voice=v_three motion=2]べつの人[p]");
  ASSERT_TRUE(Until([&] { return sound->IsVoice("v_three"); }, 60));
  // The two clips of layer 1 are gone and only the one of layer 2 is left, instead of three in a
  // row.
  EXPECT_EQ(instant().splitVoiceCount(), 1u);
  // Gives the clip of layer 2 time to finish, after which a clip left in the queue would have
  // started.
  engine.StepSeconds(3);
  EXPECT_EQ(VoiceStarts("v_two"), 0u) << "the dropped clip never plays";
}

TEST_F(AdvTalkManagerTest, TheSkipEndsTheTalkAtTheNextFrame) {
  Play("長い長いお話がここから始まります。[p]続き[p]");
  ASSERT_TRUE(Until([&] { return !Shown().empty(); }, 30));
  // Called while the first page is still being typed. The talk ends without a tap, and the second
  // page is not waited for.
  instant().TolkSkipOnClick();
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_TRUE(done);
}

TEST_F(AdvTalkManagerTest, TalksWithoutAPageEndAtOnce) {
  // None of these holds a [p], so no tap could ever end them. The last one jumps to its own label
  // for ever, and only a limit on the read can bring it to its end.
  const char* scripts[] = {"", "[wait]", "[playse storage=x loop=0]", "最後の一言", "*a\n[jump target=a]"};
  for (const char* script : scripts) {
    Play(script);
    // Read before a single frame has run: the window opens as the talk starts, even for an empty
    // script.
    EXPECT_TRUE(talk->talkWindow->activeSelf()) << script;
    ASSERT_TRUE(Until([&] { return done; }, 10)) << script << ": the callback never ran";
    EXPECT_FALSE(talk->talkWindow->activeSelf()) << script;
  }
}

TEST_F(AdvTalkManagerTest, AReadThatNeverStopsIsCut) {
  std::string script;
  // Five commands more than one read may take, none of which stops the read, so the limit is
  // reached before the text at the end of the script.
  for (int i = 0; i < AdvInstant::kMaxCommandsPerRead + 5; ++i) script += "[shakestop]";
  script += "届かない[p]";
  LogCapture log;
  Play(script);
  ASSERT_TRUE(Until([&] { return done; }, 10));
  EXPECT_TRUE(log.Contains("without a page or a wait"));
}

TEST_F(AdvTalkManagerTest, MusicAndTextCommandsReachTheirServices) {
  Play("[changetxtsize size=1][changetxtpos pos=4][changewindow window=1][playbgm storage=MERLO_M02]大きく[p]");
  ASSERT_TRUE(Until([&] { return Shown() == "大きく"; }, 60));
  // Size 1 is the large text and position 4 the centre.
  EXPECT_EQ(instant().msgText()->messageText->fontSize(), AdvDefine::MESSAGE_TEXT_LARGE_SIZE);
  EXPECT_EQ(instant().msgText()->messageText->alignment(), TextAnchor::MiddleCenter);
  EXPECT_TRUE(instant()._textWindow->changeWidnow[0]->activeSelf());
  EXPECT_FALSE(instant()._textWindow->normalWindow[0]->activeSelf());
}

TEST_F(AdvTalkManagerTest, ATalkStartedInTheBoxsFirstFrameKeepsItsWindow) {
  RectTransform& canvas = test::MakeCanvas(engine, "Another");
  // Made without a model, and its talk starts with no frame in between. The box's own first frame
  // then runs with the talk already open and must not close the window.
  AdvTalkManager& fresh = AdvTalkBoxLayout::Create(canvas);
  engine.tasks().Start(fresh.TalkPlay("すぐに話すね。[p]"), "talk");
  engine.StepSeconds(0.5);
  EXPECT_TRUE(fresh.talkWindow->activeSelf());
  // Half a second is too short to type all seven characters, so the whole page is compared, not
  // the part on display.
  EXPECT_EQ(fresh.advInstant->msgText()->GetText(), u"すぐに話すね。");
}

}  // namespace
}  // namespace nk
