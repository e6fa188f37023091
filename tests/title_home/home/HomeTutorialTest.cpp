/*
 * Plays the home tutorial against a local test server and checks which lines are spoken, where the
 * highlight stands at each of them, and what progress reaches the server. The fixture installs the
 * tables and signs in a user with companion 2; Build then lays out the tutorial's layer and runs
 * its first frame. From there a test steps the engine and reads the mask, the recorded lines and
 * the server's account. Whatever decides whether the tutorial runs must be set before Build,
 * because the start happens inside it.
 */
#include "title_home/home/Home_Tutorial.h"

#include <gtest/gtest.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/RecordingTalkBox.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"

namespace nk {
namespace {

using localserver::Fault;

// Each line is recorded with the mask as it stood when the line began, and ends a frame
// later.
using test::RecordingTalkBox;

class HomeTutorialTest : public ::testing::Test {
 protected:
  HomeTutorialTest() {
    std::string table = "key,value\n";
    // Each text is its own key followed by both holes, so a played line tells which key was used
    // and what filled the holes: tutorial_first_greeting is heard as "tutorial_first_greeting 02
    // 澪".
    for (const char* key : Home_Tutorial::kTalkKeys) table += std::string(key) + "," + key + " {0} {1}\n";
    content.Add(MasterTableAddresses::kHomeVoiceText, table);
    content.Add(MasterTableAddresses::kCharMaster, "id,name,name_H,age,birthday\n1,ひより,ひより,19,4/12\n2,澪,みお,21,8/3\n");
    content.Install(engine());
    http.SignIn();
    UserStatusManager::Of(engine()).character_id = 2;
    user().progress = TutorialProgress::CharacterSelect;
  }

  // The tutorial's layer as the home scene lays it out: the focus places at fixed points.
  Home_Tutorial& Build(bool loadTable = true) {
    // Without the load the tutorial starts while its texts are still absent, which is the case the
    // missing-line test needs.
    if (loadTable) {
      DataTableManager::InScene(engine())->HomeVoiceText().Get(nullptr);
      testing::StepUntil(engine(), [&] { return DataTableManager::InScene(engine())->HomeVoiceText().IsLoaded(); });
    }
    Scene& scene = engine().scenes().active();
    RectTransform& canvas = RectTransform::CreateChild(scene.CreateObject("Canvas"), "Root");
    GameObject& layer = canvas.gameObject().AddChild("Tutorial");
    // The layer stays inactive until the references are set, so that the tutorial's start in the
    // Step below finds them.
    layer.SetActive(false);
    auto& tutorial = layer.AddComponent<Home_Tutorial>();
    tutorial.layoutRoot = &canvas;
    tutorial.BG = &layer.AddChild("Dim").AddComponent<FocusDim>();
    GameObject& mask = layer.AddChild("Mask");
    tutorial.mask = &RectTransform::CreateChild(mask, "Ring");
    tutorial.mask->gameObject().AddComponent<Image>();
    tutorial.mask_header = &layer.AddChild("HeaderGlow");
    tutorial.raycastImage = &layer.AddChild("Block").AddComponent<Image>();
    // The pictures at the sizes of the home's own: the circle 260 across, the square 500.
    tutorial.mask_Image = {Sprite::Make("circle", {260, 260}), Sprite::Make("half", {260, 130}),
                           Sprite::Make("square", {500, 500})};
    const Vec2 places[] = {{-488, 60}, {488, 60}, {420, 400}, {0, 850}};
    for (std::size_t i = 0; i < 4; ++i) {
      RectTransform& focus = RectTransform::CreateChild(canvas.gameObject(), "Focus" + std::to_string(i));
      focus.anchoredPosition = places[i];
      tutorial.focus_object[i] = &focus;
    }
    // The header hangs from its top edge, 100 above its centre: the highlight goes on the centre.
    RectTransform& header = *tutorial.focus_object[3];
    // With the pivot on the top edge the centre lies at 950 - 200 / 2 = 850. A highlight that took
    // the anchored position as it is would stand at 950 and fail the check on the sixth line.
    header.pivot = {0.5f, 1};
    header.sizeDelta = {1000, 200};
    header.anchoredPosition = {0, 950};
    // The keys differ enough to read a state from the scale alone: the circle is at 4 while open
    // and at 1, the value at time 0, once closed.
    tutorial.circleCurve = AnimationCurve{{0, 1}, {0.2f, 4}, {1, 9}};
    tutorial.squareCurveX = AnimationCurve{{0, 2}, {0.2f, 2}, {1, 4}};
    tutorial.squareCurveY = AnimationCurve{{0, 0.5f}, {0.2f, 2}, {1, 4}};
    tutorial.talkManager = &layer.AddComponent<RecordingTalkBox>();
    talkBox = static_cast<RecordingTalkBox*>(tutorial.talkManager.get());
    layer.SetActive(true);
    engine().Step(testing::kFrame);  // its start
    return tutorial;
  }
  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  // A lookup on the server, so it tells a progress that was really posted from one that only
  // changed in user().
  std::optional<localserver::Account> Account() { return http.peer.server().FindAccount(user().UserId); }

  testing::HttpAccessFixture http;
  test::TempContent content;
  RecordingTalkBox* talkBox = nullptr;
};

TEST_F(HomeTutorialTest, EightLinesWithTheHighlightMovingThenProgressFour) {
  Home_Tutorial& tutorial = Build();
  ASSERT_TRUE(tutorial.running());
  EXPECT_TRUE(tutorial.BG->gameObject().activeSelf());
  EXPECT_TRUE(tutorial.raycastImage->enabled()) << "the home screen takes no touch";
  EXPECT_EQ(tutorial.mask->localPosition().x, -488) << "on the daily tools";
  EXPECT_EQ(tutorial.mask->localScale().x, 4);

  struct Seen {
    Home_Tutorial::TUTORIALMODE mode;
    Vec3 at;
    Vec3 scale;
    const Sprite* sprite;
    Vec2 size;
  };
  std::vector<Seen> seen;
  std::size_t lines = 0;
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] {
    // A longer list means a line has begun since the last step, so seen[i] holds the mask as line
    // i found it. The count of eight below also shows that no two lines fell into one look.
    if (talkBox->played.size() != lines) {
      lines = talkBox->played.size();
      seen.push_back({tutorial.mode, tutorial.mask->localPosition(), tutorial.mask->localScale(),
                      tutorial.mask->gameObject().GetComponent<Image>()->sprite().get(), tutorial.mask->sizeDelta});
    }
    return Account() && Account()->progress == 4;
  }, 30));
  std::vector<std::string> expected;
  for (const char* key : Home_Tutorial::kTalkKeys) expected.push_back(std::string(key) + " 02 澪");
  EXPECT_EQ(talkBox->played, expected) << "in order, in the companion's voice and name";
  ASSERT_EQ(seen.size(), 8u);
  // Each line begins two seconds after the last ended: the moves of its step are done.
  EXPECT_EQ(seen[1].scale.x, 1) << "the circle closed in on the daily tools";
  EXPECT_EQ(seen[2].at.x, 488) << "then on the menu";
  EXPECT_EQ(seen[2].scale.x, 1);
  EXPECT_EQ(seen[3].at.x, 420) << "grown onto the mission programme, not yet closed";
  EXPECT_EQ(seen[3].scale.x, 4);
  EXPECT_EQ(seen[4].scale.x, 1);
  EXPECT_EQ(seen[5].at.y, 850) << "the square on the header";
  EXPECT_EQ(seen[5].sprite, tutorial.mask_Image[2].get());
  EXPECT_FLOAT_EQ(seen[5].scale.y, 0.5f);
  // The lit rectangle (the dim's hole, the square's frame) is the whole header plate, not
  // a block in its middle.
  EXPECT_GE(seen[5].size.x * seen[5].scale.x, 1000) << "as wide as the header";
  // The size alone says nothing: at a height scale of 0.5 the mask must be at least 400 high to
  // light the header's 200.
  EXPECT_GE(seen[5].size.y * seen[5].scale.y, 200) << "as high as the header";
  EXPECT_EQ(seen[1].size, Vec2(260, 260)) << "the circle at its own size";
  EXPECT_FLOAT_EQ(seen[6].scale.x, 4) << "opened up over the header";
  EXPECT_TRUE(tutorial.mask_header->activeSelf());
  EXPECT_EQ(user().progress, TutorialProgress::HomeTutorial);
  EXPECT_TRUE(tutorial.BG->gameObject().activeSelf()) << "the dim stays until the scene changes";
}

TEST_F(HomeTutorialTest, AFailedPostKeepsTheDimUntilARetrySucceeds) {
  http.peer.server().InjectFault("set_tutorial.php", Fault::Code(10010000));
  Home_Tutorial& tutorial = Build();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !http.presenter->Dialogs().empty(); }, 30));
  EXPECT_NE(Account()->progress, 4);
  EXPECT_TRUE(tutorial.BG->gameObject().activeSelf());
  EXPECT_TRUE(tutorial.raycastImage->enabled());
  http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return Account()->progress == 4; }));
}

TEST_F(HomeTutorialTest, ALineMissingAtItsChoiceIsLookedUpWhenDue) {
  // The first frame has already passed inside Build when the next line asks for the table, so the
  // first line was chosen without a text. It must still be spoken in full once it is due.
  Home_Tutorial& tutorial = Build(false);
  DataTableManager::InScene(engine())->HomeVoiceText().Get(nullptr);
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !talkBox->played.empty(); }, 10));
  EXPECT_EQ(talkBox->played[0], "tutorial_first_greeting 02 澪");
  (void)tutorial;
}

TEST_F(HomeTutorialTest, OnlyProgressThreeRunsIt) {
  user().progress = TutorialProgress::FirstStart;
  Home_Tutorial& tutorial = Build();
  EXPECT_FALSE(tutorial.running());
  EXPECT_FALSE(tutorial.BG->gameObject().activeSelf());
  EXPECT_FALSE(tutorial.raycastImage->enabled());
  // The condition never holds, so this just runs to its limit of 300; the result is left unchecked
  // because running out is the wanted end.
  testing::StepUntil(engine(), [] { return false; }, 300);
  EXPECT_TRUE(talkBox->played.empty());
}

TEST(HomeTutorialLine, HolesTakeTheCompanion) {
  // {0} takes the companion's id as two digits wherever it stands, here twice, and {1} takes the
  // name. Braces around something else, such as {x} below, stay as written.
  EXPECT_EQ(Home_Tutorial::LineFor("[name txt={1}][playvoice storage=vo_{0}_1201]ね{0}", 4, "柚葉"),
            "[name txt=柚葉][playvoice storage=vo_04_1201]ね04");
  EXPECT_EQ(Home_Tutorial::LineFor("no holes {x}", 1, "ひより"), "no holes {x}");
}

}  // namespace
}  // namespace nk
