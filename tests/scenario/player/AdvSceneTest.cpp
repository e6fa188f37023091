/*
 * Plays small scripts through the story player, stepping the engine frame by frame and pressing
 * its buttons as a reader would. A test adds script files, calls Play(), which builds a new stage
 * and starts the story as a task, then waits for a page, a choice or the end before it looks at
 * the stage. The current phase name and the page-end mark show where the story stands. Modes such
 * as auto and fast-forward live in AdvDefine, which belongs to the engine and outlives a stage.
 * The null audio device tells which voices really started.
 */
#include "scenario/player/AdvScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/common/CommonWork.h"
#include "foundation/master/Encryption.h"
#include "foundation/settings/SettingsService.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/Utf16.h"
#include "scenario/player/AdvStageLayout.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempResources.h"
#include "tests/support/ToneWav.h"

namespace nk {
namespace {

using testing::kFrame;
using Phase = AdvScene::AdvScpPhaseList;

// The story player over a stage without models or music: story files, voices and
// pictures of the test's own, the null audio device recording what played.
class AdvSceneTest : public ::testing::Test {
 protected:
  AdvSceneTest() : device(AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>(8000))) {
    engine.SetFramesWaitForWorkers(true);
    SettingsService::Of(engine).settings.dataFolder = data.path().string();
    Scene& scene = engine.scenes().active();
    scene.CreateObject("CommonWork").AddComponent<CommonWork>();
    sound = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    // Each voice lasts 0.5 s; the auto and split-voice tests count on that length.
    for (const char* voice : {"vo_01_0001", "vo_01_0002", "vo_02_0001", "vo_02_0002"})
      files.AddBytes(std::string("Sound/Voice/") + voice + ".wav", test::ToneWav(0.5));
    files.AddBytes("Image/bg_0001.png", test::MakePng(8, 8));
    files.AddBytes("Image/bg_0002.png", test::MakePng(8, 8));
    files.AddBytes("Image/st_0001.png", test::MakePng(8, 8));
    files.Add("Image/bg_0009.png", "not a picture");
    files.Install(engine);
    canvas = &test::MakeCanvas(engine);
    AdvDefine::Of(engine).SetLastName("春野");
    AdvDefine::Of(engine).SetFirstName("ゆい");
    AdvDefine::Of(engine).textSpeed = 0.02f;
  }

  // The script is stored encrypted, with the engine's own Encryption, under the folder the player
  // loads from. Install runs again for each file because these are added after the constructor's
  // call.
  void AddFile(const std::string& name, std::string_view text) {
    files.AddBytes("Scenarios/Encrypted/" + name + ".bytes", Encryption::Of(engine).EncryptStringToBytes(text));
    files.Install(engine);
  }

  // Builds the stage and starts the story of id (or of text, when given).
  AdvScene& Play(const std::string& id, std::string text = {}) {
    // Each call builds another stage and moves scene to it, so a test that plays twice destroys
    // the first stage itself.
    scene = &AdvStageLayout::Create(*canvas);
    // Chance is replaced by the upper bound, so that a run is the same each time.
    scene->random = [](float lo, float hi) { return hi > lo ? hi : lo; };
    scene->scriptText = std::move(text);
    scene->onEnd = [this] { ++ends; };
    // The id has to be set before OnStart runs; "1" leads to the file merlo_sc_1.
    AdvDefine::Of(engine).SetAdvTypeId(id, 0);
    scene->StartTask(scene->OnStart(), "story");
    return *scene;
  }
  bool Until(const std::function<bool()>& condition, int frames = 1200) {
    return testing::StepUntil(engine, condition, frames);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  std::string Phase() const { return scene->PhaseName(); }
  // AdvProc is also the phase while a page is typing, so the page-end mark is needed to tell that
  // the page is complete.
  bool AtPage() const { return Phase() == "AdvProc" && scene->_waitIcon->gameObject().activeSelf(); }
  bool AtChoice() const { return Phase() == "AdvSelect"; }
  // The message is held as UTF-16 and converted here to compare with the UTF-8 literals.
  std::string Shown() const { return Utf16ToUtf8(scene->_msgText->GetText()); }
  // Taps and runs until the next page waits, a choice waits or the story ends.
  bool TapOn() {
    scene->BtnForwardOnClick();
    // The tap's frame reads the next page, and the frame after hides the page-end mark
    // while it types.
    engine.Step(kFrame);
    engine.Step(kFrame);
    // Also true when the story has ended, so callers check isAdvPlay or the text afterwards.
    // Without the two steps above, the old page's mark would satisfy AtPage() at once.
    return Until([&] { return AtPage() || AtChoice() || !scene->isAdvPlay; });
  }
  // Lists each phase once per stay, so frames spent in the same phase do not repeat it, and stops
  // early when the story ends.
  std::vector<std::string> Phases(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames && scene->isAdvPlay; ++i) {
      engine.Step(kFrame);
      if (seen.empty() || seen.back() != Phase()) seen.push_back(Phase());
    }
    return seen;
  }
  std::size_t Starts(std::string_view clip) const {
    std::size_t n = 0;
    for (const AudioStart& s : device.starts()) n += s.clip == clip;
    return n;
  }

  // Declared before device, which is initialised from it; the other order would use an engine not
  // yet constructed.
  Engine engine;
  NullAudioDevice& device;
  testing::TempFolder data;
  test::TempResources files;
  SoundManager* sound = nullptr;
  RectTransform* canvas = nullptr;
  AdvScene* scene = nullptr;
  int ends = 0;
};

TEST_F(AdvSceneTest, ShortStoryRunsThePhasesInOrderAndEndsOnce) {
  AddFile("merlo_sc_1", "[image storage=bg_0001][fadein time=1000]一ページ目[p][wait time=100]二ページ目[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_EQ(Shown(), "一ページ目");
  EXPECT_EQ(scene->backgrounds()->preloaded().count("bg_0001"), 1u);
  ASSERT_TRUE(TapOn());
  EXPECT_EQ(Shown(), "二ページ目");
  // TapOn() is not used here, since it would step past the phases that Phases() is to record.
  scene->BtnForwardOnClick();
  const std::vector<std::string> after = Phases(120);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), "AdvEnd");
  EXPECT_FALSE(scene->isAdvPlay);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(AdvDefine::Of(engine).IS_ANIMATION_FADE);
}

TEST_F(AdvSceneTest, ANewPhaseTakesOverInTheNextFrameAndAWaitEndsThreeFramesLater) {
  AddFile("merlo_sc_1", "[wait time=500]後[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return Phase() == "AdvWait"; }));
  const double start = engine.time().time;
  ASSERT_TRUE(Until([&] { return Phase() == "AdvProc"; }));
  // More than 0.5 s, then one frame to make AdvProc current.
  EXPECT_GT(engine.time().time - start, 0.5);
  EXPECT_LT(engine.time().time - start, 0.5 + 4 * kFrame);
}

TEST_F(AdvSceneTest, ATapWhileTypingShowsThePageAndOnlyTheNextTapTurnsIt) {
  AddFile("merlo_sc_1", "とても長いページの文字がゆっくり出てくる[p]次[p]");
  // Slowed from the fixture's 0.02 so that the tap falls while the page is still typing.
  AdvDefine::Of(engine).textSpeed = 0.5f;
  Play("1");
  ASSERT_TRUE(Until([&] { return Phase() == "AdvProc" && scene->_msgText->length() > 0; }));
  EXPECT_TRUE(scene->_msgText->isUpdate());
  // The first tap only completes the text. If it also turned the page, the next check would find 次
  // instead.
  scene->BtnForwardOnClick();
  Frames(2);
  EXPECT_FALSE(scene->_msgText->isUpdate());
  EXPECT_EQ(Shown(), "とても長いページの文字がゆっくり出てくる");
  ASSERT_TRUE(TapOn());
  EXPECT_EQ(Shown(), "次");
}

TEST_F(AdvSceneTest, AutoTurnsAPageOneSecondAfterItsVoiceAndTypingEnd) {
  AddFile("merlo_sc_1", "[playvoice storage=vo_01_0001]声のページ[p]次のページ[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  // Auto is switched on only now, with the page typed, so the time measured holds what is left of
  // the voice and the pause.
  AdvDefine::Of(engine)._isAuto = true;
  const double start = engine.time().time;
  ASSERT_TRUE(Until([&] { return Shown() == "次のページ"; }));
  // The voice (0.5 s) had started with the page; then a frame to let go of its name, then 1 s.
  EXPECT_GT(engine.time().time - start, 1.0);
  // At most the whole 0.5 s voice and the 1 s pause, 1.5 s in all, with 0.2 s for single frames.
  EXPECT_LT(engine.time().time - start, 1.7);
}

TEST_F(AdvSceneTest, FastForwardTypesFastTurnsAtOnceAndKeepsVoicesSilentButLogged) {
  AddFile("merlo_sc_1", "[playvoice storage=vo_01_0001]一[p][playvoice storage=vo_01_0002]二[p]三[p]");
  // The mode is set before the start, and no tap follows: three pages and two voices must pass on
  // their own within 300 frames.
  AdvDefine::Of(engine)._isFastForward = true;
  Play("1");
  ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }, 300));
  EXPECT_EQ(Starts("vo_01_0001"), 0u);
  EXPECT_EQ(Starts("vo_01_0002"), 0u);
  EXPECT_FALSE(AdvDefine::Of(engine)._isFastForward) << "fast-forward ends with the story";
}

TEST_F(AdvSceneTest, TimedWaitTakesItsTimeAndSkipInTheLastFileEndsAfterTheFade) {
  AddFile("merlo_sc_1", "始め[p][wait time=1500]終わり[p]");
  AddFile("merlo_sc_2", "始め[p][wait time=1500]まだ[p]終わり[p]");
  struct Case {
    const char* id;
    bool skip;
    double atLeast, atMost;
  };
  // File 1 is tapped through and must take its 1500 ms wait; file 2 is skipped and must not.
  for (const Case& c : {Case{"1", false, 1.5, 1.6}, Case{"2", true, 0.15, 0.3}}) {
    Play(c.id);
    ASSERT_TRUE(Until([&] { return AtPage(); }));
    if (c.skip) {
      scene->BtnSkipOnClick();  // the last file: the story ends early
      const double start = engine.time().time;
      ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }));
      EXPECT_LT(engine.time().time - start, 1.5) << "skipping in the last file ends it after a 1 s fade";
      continue;
    }
    scene->BtnForwardOnClick();
    engine.Step(kFrame);
    const double start = engine.time().time;
    ASSERT_TRUE(Until([&] { return Shown() == "終わり"; }));
    EXPECT_GE(engine.time().time - start, c.atLeast);
    EXPECT_LE(engine.time().time - start, c.atMost);
    scene->gameObject().Destroy();
    Frames(1);
  }
}

TEST_F(AdvSceneTest, AChoiceShowsItsButtonsInOrderAndTheClickJumpsToItsLabel) {
  // Six links for five buttons: the first five are shown in order. Labels a and b send the story
  // to different pages, so the page reached tells which link was followed.
  AddFile("merlo_sc_1",
          "どっち？[p][link target=*a txt=一][link target=*b txt=二][link target=*a txt=三][link target=*a txt=四]"
          "[link target=*a txt=五][link target=*a txt=六][s]\n*a\nエー[p]\n*b\nビー[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  ASSERT_TRUE(TapOn());
  ASSERT_TRUE(AtChoice());
  Frames(1);
  const char* labels[] = {"一", "二", "三", "四", "五"};
  for (int i = 0; i < 5; ++i) {
    AdvSelectButton& button = *scene->_selBtn[static_cast<std::size_t>(i)];
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(button.text(), labels[i]);
    // One button every 146 units from -1420: the second is at 146 - 1420 = -1274, the fifth at 584
    // - 1420 = -836.
    EXPECT_EQ(RectTransform::Find(button.gameObject())->anchoredPosition, Vec2(540, 146.0f * i - 1420));
  }
  // Index 1 is 二, the only link to *b, so ビー proves that the clicked button decided the jump.
  scene->_selBtn[1]->Click();
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_EQ(Shown(), "ビー");
  for (const auto& button : scene->_selBtn) EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(AdvSceneTest, BadChoicesAndLabelsAreLoggedNotFollowed) {
  AddFile("merlo_sc_1", "前[p][s]まだ続く[p]");
  AddFile("merlo_sc_2", "前[p][jump target=*nowhere]読まれない[p]");
  LogCapture capture;
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  ASSERT_TRUE(TapOn());
  EXPECT_EQ(Shown(), "まだ続く") << "a choice wait without choices is passed over";
  // No choice is open now, so the index is out of range and is logged, not used.
  scene->SelectButtonCallback(3);
  EXPECT_TRUE(capture.Contains("choice 3 is not one of the 0 shown"));
  scene->gameObject().Destroy();
  Frames(1);

  Play("2");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  scene->BtnForwardOnClick();
  ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }));
  EXPECT_NE(Shown(), "読まれない");
  EXPECT_TRUE(capture.Contains("no label \"nowhere\""));
  EXPECT_EQ(scene->_fade->alpha(), 1) << "the story ends behind the fade";
}

TEST_F(AdvSceneTest, TwoFilesChainOnceAndTheBacklogHoldsOnlyTheCurrentFile) {
  AddFile("merlo_sc_1", "[name txt=ひより][playvoice storage=vo_01_0001]一つ目[p][filejump layer=merlo_sc_2]");
  AddFile("merlo_sc_2", "二つ目[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  ASSERT_EQ(scene->_logWindow->size(), 1u);
  EXPECT_EQ(scene->_logWindow->Entry(0)->advLogNameText->text(), "ひより");
  EXPECT_EQ(scene->_logWindow->voices()[0], "vo_01_0001");
  ASSERT_TRUE(TapOn());
  EXPECT_EQ(scene->currentFile(), "merlo_sc_2");
  EXPECT_EQ(Shown(), "二つ目");
  // Still one entry after two pages, because the backlog starts afresh with the new file.
  ASSERT_EQ(scene->_logWindow->size(), 1u);
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(scene->_logWindow->Entry(0)->advLogText->text())), "二つ目");
  ASSERT_TRUE(TapOn());
  EXPECT_FALSE(scene->isAdvPlay);
  // A filejump taken straight after a tap does not play the next file a second time.
  EXPECT_EQ(scene->filesPlayed(), 2);
}

TEST_F(AdvSceneTest, SimpleStoryStopsAtItsFilejump) {
  AddFile("merlo_sc_1", "一つ目[p][filejump layer=merlo_sc_2]");
  AddFile("merlo_sc_2", "二つ目[p]");
  Play("1");
  // Setting this after Play() is early enough: the flag matters first at the filejump, which comes
  // after page one.
  scene->isSimpleScenario = true;
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  ASSERT_TRUE(TapOn());
  EXPECT_FALSE(scene->isAdvPlay);
  EXPECT_EQ(scene->filesPlayed(), 1);
}

TEST_F(AdvSceneTest, MissingFilesEndTheStoryWithALogLine) {
  AddFile("merlo_sc_1", "一つ目[p][filejump layer=merlo_sc_missing]");
  LogCapture capture;
  // First the opening file does not exist, then the one a filejump names. Both ways still call
  // onEnd, which makes the 2 below.
  Play("none");
  ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }, 120));
  EXPECT_TRUE(capture.Contains("merlo_sc_none : もう一度IDを入力してください"));
  scene->gameObject().Destroy();
  Frames(1);
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  scene->BtnForwardOnClick();
  ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }, 300));
  EXPECT_TRUE(capture.Contains("the next file \"merlo_sc_missing\" could not be loaded"));
  EXPECT_EQ(ends, 2);
}

TEST_F(AdvSceneTest, SkipInAnEarlierFileGoesOnWithTheNextFile) {
  AddFile("merlo_sc_1", "一つ目[p]まだ一つ目[p]\n[filejump layer=\"merlo_sc_2\"]");
  AddFile("merlo_sc_2", "二つ目[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  // A skip here leaves the rest of this file, まだ一つ目 included, and does not end the story as it
  // does in the last file.
  scene->BtnSkipOnClick();
  ASSERT_TRUE(Until([&] { return scene->currentFile() == "merlo_sc_2"; }));
  // Stops waiting when the story ends as well, so a wrong end fails on the next check and not
  // after 1200 frames.
  ASSERT_TRUE(Until([&] { return AtPage() || !scene->isAdvPlay; }));
  EXPECT_TRUE(scene->isAdvPlay);
  EXPECT_EQ(Shown(), "二つ目");
}

TEST_F(AdvSceneTest, AScriptOfOnlyJumpsCannotHoldAFrame) {
  // The jump leads back to its own label, so no page or wait ever gives the frame back. The player
  // limits such a run of commands and ends the story; without that limit a single Step would not
  // return.
  AddFile("merlo_sc_1", "*loop\n[jump target=*loop]");
  LogCapture capture;
  Play("1");
  ASSERT_TRUE(Until([&] { return !scene->isAdvPlay; }, 300));
  EXPECT_TRUE(capture.Contains("commands without a page or a wait"));
}

TEST_F(AdvSceneTest, HideHidesTheWindowUntilTheNextTapWithoutTurningThePage) {
  AddFile("merlo_sc_1", "一[p]二[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  scene->BtnHideOnClick();
  Frames(1);
  EXPECT_FALSE(scene->_msgWindowUi->gameObject().activeSelf());
  // This tap is used up by bringing the window back; the page stays at 一.
  scene->BtnForwardOnClick();
  Frames(2);
  EXPECT_TRUE(scene->_msgWindowUi->gameObject().activeSelf());
  EXPECT_EQ(Shown(), "一");
}

TEST_F(AdvSceneTest, NameCommandShowsTheWordOrTheHeroinesNames) {
  // ヒロイン stands for the names set in the fixture, last then first, and a part in parentheses is
  // cut off: 澪(みお) shows as 澪.
  AddFile("merlo_sc_1", "[name txt=ヒロイン]一[p][name txt=澪(みお)]二[p]三[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_EQ(scene->_nameText->GetText(), "春野ゆい");
  ASSERT_TRUE(TapOn());
  EXPECT_EQ(scene->_nameText->GetText(), "澪");
  ASSERT_TRUE(TapOn());
  EXPECT_FALSE(scene->_nameWindow->activeSelf()) << "a message without a name hides the plate";
}

// A narrator's line written with an empty name (or a name that is all parenthesis) shows no
// plate, and its backlog line has no name; the next speaker's plate shows again.
TEST_F(AdvSceneTest, AnEmptyNameShowsNoPlate) {
  AddFile("merlo_sc_1", "[name txt=\"\"]語り[p][name txt=(ナレーション)]地の文[p][name txt=\"ひより\"]声[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_FALSE(scene->_nameWindow->activeSelf()) << "txt=\"\"";
  ASSERT_TRUE(TapOn());
  EXPECT_FALSE(scene->_nameWindow->activeSelf()) << "txt=(ナレーション)";
  ASSERT_TRUE(TapOn());
  EXPECT_TRUE(scene->_nameWindow->activeSelf());
  EXPECT_EQ(scene->_nameText->GetText(), "ひより");
  ASSERT_EQ(scene->_logWindow->size(), 3u);
  EXPECT_EQ(scene->_logWindow->Entry(0)->advLogNameText->text(), "");
  EXPECT_EQ(scene->_logWindow->Entry(1)->advLogNameText->text(), "");
  EXPECT_EQ(scene->_logWindow->Entry(2)->advLogNameText->text(), "ひより");
}

// The caption flag is in AdvDefine, not on the stage, so removing the stage has to clear it. onEnd
// is called as well, which is why ends is 1.
TEST_F(AdvSceneTest, AStageRemovedMidCaptionLeavesTheSharedCaptionFlagClear) {
  AddFile("merlo_sc_1", "[telopfadein displaytime=1000 message=夜]一[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AdvDefine::Of(engine).IS_ANIMATION_FADE; }));
  scene->gameObject().Destroy();
  Frames(2);
  EXPECT_FALSE(AdvDefine::Of(engine).IS_ANIMATION_FADE) << "the talk box reads the same flag";
  EXPECT_EQ(ends, 1);
}

// The position numbers of "modelposset" and the moves: 0 to 4 are the five places; any
// other number is taken as the centre (x 0), not as place 0 (far left, out of view).
TEST(AdvScenePosition, NumbersMapToTheFivePlacesAndOthersToTheCentre) {
  const std::pair<int, float> cases[] = {{0, -1300}, {1, -250}, {2, 0}, {3, 250}, {4, 1300}, {5, 0}, {-1, 0}, {99, 0}};
  for (const auto& [position, x] : cases) EXPECT_EQ(AdvScene::PositionX(position), x) << position;
}

TEST_F(AdvSceneTest, CommandRowsActOnTheStage) {
  AddFile("merlo_sc_1",
          "[title message=はじまり][image storage=bg_0001][fadein time=1000][fadeout time=1000 color=3]"
          "[fadein time=1000][monotone change=1][blur display=1][changewindow window=1]"
          "[telopfadein displaytime=2000 message=あの日][modelcreate layer=9 storage=01010201]一[p]"
          "[telopfadeout][sepia change=0][blur display=0][changewindow window=0][still storage=st_0001]"
          "[still storage=st_0001][shake repeat=4]二[p][shakestop][tobecontinued]");
  LogCapture capture;
  Play("1");
  ASSERT_TRUE(Until([&] { return scene->title->shown(); }));
  EXPECT_EQ(scene->titleText->text(), "はじまり");
  const Image& fadeImage = *scene->_fade->gameObject().GetComponent<Image>();
  // Waits for red together with a running fade, so the first alpha is read while it is still
  // rising.
  ASSERT_TRUE(Until([&] { return fadeImage.color().r == 1 && scene->_fade->isUpdate(); }));
  EXPECT_EQ(fadeImage.color().g, 0) << "colour 3 is red";
  const float early = fadeImage.color().a;
  // 30 frames are half of the 1000 ms, hence a rise of 0.5; the 0.05 allows for three frames.
  Frames(30);
  EXPECT_NEAR(fadeImage.color().a - early, 0.5f, 0.05f) << "the alpha rises linearly over 1 s";
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_TRUE(AdvDefine::Of(engine)._isBlur);
  EXPECT_TRUE(scene->blurFrame->gameObject().activeSelf());
  EXPECT_TRUE(scene->_textWindow->changeWidnow.front()->activeSelf());
  EXPECT_EQ(scene->backgrounds()->GetBgByMngIdx(0)->controller()->tone(), BgTone::MonoTone);
  EXPECT_TRUE(scene->_advTelop->shown());
  EXPECT_TRUE(capture.Contains("modelcreate with layer 9 ignored"));
  ASSERT_TRUE(TapOn());
  EXPECT_FALSE(scene->_advTelop->shown());
  EXPECT_FALSE(AdvDefine::Of(engine)._isBlur);
  // The script shows st_0001 twice: the first gets kFirstStillId and the second, though the same
  // picture, the id after it.
  EXPECT_EQ(scene->backgrounds()->GetBgByMngIdx(0)->controller()->currentId(), AdvBG::kFirstStillId + 1)
      << "each still shown gets an id of its own";
  // Not TapOn(): the script goes on to tobecontinued here, and no further page comes to wait for.
  scene->BtnForwardOnClick();
  ASSERT_TRUE(Until([&] { return scene->continuedAnim->shown(); }));
  EXPECT_EQ(scene->_bgRoot->anchoredPosition, Vec2(0, 0)) << "shakestop leaves the targets at the origin";
}

TEST_F(AdvSceneTest, VoicesGoToTheBacklogAndSplitVoicesPlayInTurn) {
  AddFile("merlo_sc_1",
          "[splitvoice layer=1 voice=vo_01_0001 motion=2 expression=1 loop=1 cheek=0]"
          "[splitvoice layer=1 voice=vo_01_0002 motion=3 expression=2 loop=0 cheek=1]分けた声[p]"
          "[playvoice storage=vo_02_0001]声[p]声なし[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  EXPECT_EQ(scene->splitVoiceCount(), 2u);
  // The first part lasts 0.5 s, so the second must begin well within these 120 frames.
  ASSERT_TRUE(Until([&] { return Starts("vo_01_0002") == 1; }, 120)) << "the second part follows the first";
  EXPECT_EQ(Starts("vo_01_0001"), 1u);
  ASSERT_TRUE(TapOn());
  ASSERT_TRUE(TapOn());
  ASSERT_EQ(scene->_logWindow->size(), 3u);
  EXPECT_EQ(scene->_logWindow->voices()[0], "vo_01_0001") << "the split line's log replays its whole voice";
  EXPECT_EQ(scene->_logWindow->voices()[1], "vo_02_0001");
  EXPECT_EQ(scene->_logWindow->voices()[2], "");
  EXPECT_FALSE(scene->_logWindow->Entry(2)->advLogVoice->gameObject().activeSelf());
  // Cleared so that the count below holds the replay alone; the clip was already started once by
  // its page.
  device.ClearStarts();
  scene->_logWindow->VoiceButtonCallback(1);
  Frames(2);
  EXPECT_EQ(Starts("vo_02_0001"), 1u) << "the backlog replays the entry's voice";
}

TEST_F(AdvSceneTest, MenuOpensOnlyAfterTheFirstMessageAndSwitchesTheModesOff) {
  AddFile("merlo_sc_1", "[wait time=300]一[p]");
  Play("1");
  ASSERT_TRUE(Until([&] { return Phase() == "AdvWait"; }));
  // Pressed during the opening wait, before any page exists; the press is dropped and the list
  // stays shut.
  scene->buttons->OnMenuButton();
  Frames(30);
  EXPECT_FALSE(scene->menuSlide->SlideState()) << "no menu before the first message";
  ASSERT_TRUE(Until([&] { return AtPage(); }));
  // Set directly to show that opening the menu switches it off.
  AdvDefine::Of(engine)._isAuto = true;
  scene->buttons->OnMenuButton();
  EXPECT_FALSE(AdvDefine::Of(engine)._isAuto);
  scene->buttons->OnAutoButton();  // refused while the list moves
  EXPECT_FALSE(AdvDefine::Of(engine)._isAuto);
  ASSERT_TRUE(Until([&] { return scene->menuSlide->SlideState(); }, 60));
  // The same button works once the list is open, and the list then closes by itself.
  scene->buttons->OnAutoButton();
  EXPECT_TRUE(AdvDefine::Of(engine)._isAuto);
  ASSERT_TRUE(Until([&] { return !scene->menuSlide->SlideState(); }, 60));
  scene->buttons->OnMenuButton();
  ASSERT_TRUE(Until([&] { return scene->menuSlide->SlideState(); }, 60));
  // Opens a confirmation and does not skip at once; until it is answered, taps do not turn the
  // page.
  scene->buttons->OnSkipButton();
  EXPECT_TRUE(Until([&] { return !scene->menuSlide->SlideState(); }, 60)) << "the skip confirmation closes the list";
  scene->BtnForwardOnClick();
  Frames(2);
  EXPECT_EQ(Shown(), "一") << "taps are ignored while the confirmation is open";
  scene->buttons->OnSkipCancel();
  EXPECT_FALSE(AdvDefine::Of(engine)._isSkip);
}

}  // namespace
}  // namespace nk
