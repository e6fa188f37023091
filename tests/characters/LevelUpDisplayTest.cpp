/*
 * Walks a level-up on the home screen from the effect panel to the last spoken line. The fixture
 * installs small master tables, signs in to a test server and wires panel, talk, header, story
 * catalogue and dialogs into one scene. A test then opens the panel, closes it and follows what
 * comes next: a shop dialog, a story dialog or a talk. The steps hand over through flags on the
 * user record, which the tests read together with the open dialogs and the list of played voice
 * keys. SetClose acts only once the panel has finished opening, so tests that need the chain to
 * run go through OpenPanel first.
 */
#include "characters/LevelUpDisplay.h"

#include <gtest/gtest.h>

#include "characters/CharaCommunication.h"
#include "characters/EffTrustLevelUpAnim.h"
#include "characters/LevelUpScreens.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/master/ShopReleaseTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Scene.h"
#include "scenario/lists/ScenarioManager.h"
#include "scenario/lists/StoryScreens.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/RecordingTalkBox.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

using Keys = std::vector<std::string>;

using test::RecordingTalkBox;

// Stage 3 releases shop items for intimacy; stage 4 releases items all characters share.
constexpr const char* kReleases =
    "stage,level,intimacy,common,chara_id\n1,0,0,0,0\n2,0,0,0,0\n3,0,1,0,0\n4,0,1,1,0\n5,0,0,0,0\n6,0,0,0,0\n";
// Each row holds the total at which its level ends. A total of 140 is past row 3's 135 but short
// of row 4's 210, so it stands for level 4, while exactly 210 already counts as level 5.
constexpr const char* kLadder = "level,next\n0,0\n1,30\n2,75\n3,135\n4,210\n5,300\n6,405\n";
// ひより has three stories (levels 1, 2, 5); 澪 none.
constexpr const char* kScenarios =
    "id,fileName,scenarioId,scenarioName,commonnessFlg,characterId,qualifyLv,readingStory,iconFile,imageFile,"
    "scenarioContinuou\n"
    "1,s,11001,はじめての湯けむり,0,1,1,0,,,0\n"
    "2,s,11002,星を数える夜,0,1,2,11001,,,0\n"
    "3,s,11003,春の露天風呂,0,1,5,11002,,,0\n";
constexpr const char* kCharacters = "id,name,name_H,age,birthday\n1,ひより,ひより,19,4/12\n2,澪,みお,21,8/3\n";
// The number at the end of a plain key is the character id: the tests expect intimacy_level_up_1
// for character 1 and intimacy_level_up_2 for character 2. The rank2 row is there as well, and the
// chains below still play the plain key.
constexpr const char* kVoices =
    "key,value\nintimacy_level_up_1,intimacy_level_up_1\nintimacy_level_up_1_rank2,intimacy_level_up_1_rank2\n"
    "intimacy_level_up_2,intimacy_level_up_2\n";

class LevelUpChainTest : public ::testing::Test {
 protected:
  // The order matters here: content goes in before the tables are asked for, and the tables are
  // loaded before the scene objects that depend on them are built.
  LevelUpChainTest() {
    content.Add(MasterTableAddresses::kShopRelease, kReleases);
    content.Add(MasterTableAddresses::kIntimacyTable, kLadder);
    content.Add(MasterTableAddresses::kScenarioMaster, kScenarios);
    content.Add(MasterTableAddresses::kCharMaster, kCharacters);
    content.Add(MasterTableAddresses::kHomeVoiceText, kVoices);
    content.Install(engine());
    DataTableManager& tables = *DataTableManager::InScene(engine());
    tables.ShopReleaseComponent().Get(nullptr);
    tables.IntimacyTable().Get(nullptr);
    tables.ScenarioMaster().Get(nullptr);
    tables.CharMaster().Get(nullptr);
    tables.HomeVoiceText().Get(nullptr);
    // ASSERT_TRUE cannot be used in a constructor because it expands to a return with an
    // expression, so a table that fails to load is recorded as a failure and the setup carries on.
    EXPECT_TRUE(testing::StepUntil(engine(), [&] {
      return tables.ShopReleaseComponent().IsLoaded() && tables.IntimacyTable().IsLoaded() &&
             tables.ScenarioMaster().IsLoaded() && tables.CharMaster().IsLoaded() && tables.HomeVoiceText().IsLoaded();
    }));
    http.SignIn();
    status.character_id = 1;
    // The same total is kept twice, in the first entry of the per-character list and as the
    // current character's own value, and the two are set alike here.
    status.intimacy = {80, 0, 0, 0, 0};
    status.character_intimacy = 80;
    user().isHomeActive = true;

    Scene& scene = engine().scenes().active();
    GameObject& home = scene.CreateObject("Home");
    talkBox = &home.AddComponent<RecordingTalkBox>();
    header = &home.AddComponent<SetHeaderState>();
    talk = &home.AddComponent<CharaCommunication>();
    talk->talkManager = talkBox;
    talk->headerState = header;
    catalogue = &home.AddChild("ScenarioManager").AddComponent<ScenarioManager>();
    levelUp = &home.AddChild("LevelUpDisplay").AddComponent<LevelUpDisplay>();
    levelUp->setHeaderState = header;
    levelUp->charaCommunication = talk;
    levelUp->scenarioManager = catalogue;
    panel = &home.AddChild("EffTrustLevelUpAnim").AddComponent<EffTrustLevelUpAnim>();
    panel->levelUpDisplay = levelUp;
    panel->charaCommunication = talk;
    AddLevelUpPanel(kit::CreateCanvas(scene, "LevelUpCanvas", 60), *panel);
    dialogs = &kit::CreateDialogManager(scene);
    AddShopReleaseDialog(*dialogs, *levelUp, *header);
    AddStoryDialogs(*dialogs, talk, header);
    engine().Step(testing::kFrame);
    header->InitializeHeader();
  }

  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  // Marks a story as read on the server. The event count is taken before the post, so the wait
  // ends on this request's event and not on an earlier one.
  void Read(int id) {
    const std::size_t before = http.events.size();
    http.Post("set_read_scenario.php", {{"token", user().AccessToken}, {"scenario", id}});
    ASSERT_TRUE(http.WaitForEvents(before + 1));
  }
  // The header raised the companion to level: the panel opens and has finished opening.
  void OpenPanel(int level) {
    // StartAnim is called directly, so the helper raises the flag itself. The wait for the open
    // loop is needed because a close during the opening is ignored. A failed ASSERT leaves only
    // this helper, not the calling test.
    user().isIntimacyUpAnim = true;
    panel->StartAnim(level, 1);
    ASSERT_TRUE(testing::StepUntil(engine(), [&] {
      return panel->m_EFFTrustAnim->GetCurrentAnimatorStateInfo(0).IsName(EffTrustLevelUpAnim::kOpenLoop);
    }));
  }
  // Takes the last of the active dialogs, or an empty string when there are none. Unlike
  // WaitForDialog it steps no frames, so it shows what a call has opened before any time passes.
  std::string TopDialog() {
    const std::vector<UIDialog*> open = dialogs->ActiveDialogs();
    return open.empty() ? std::string() : open.back()->gameObject().name();
  }
  // The dialog is open and takes touches.
  bool WaitForDialog(const std::string& name) {
    return testing::StepUntilReal(engine(), [&] {
      UIDialog* front = dialogs->FrontDialog();
      return front && front->gameObject().name() == name;
    });
  }
  // Invokes the click handler directly, with no input or hit test in between. Nothing here checks
  // that the dialog is ready, so tests wait for it with WaitForDialog before tapping.
  void Tap(const char* button) {
    GameObject* found = engine().scenes().active().Find(button);
    ASSERT_TRUE(found) << button;
    found->GetComponent<Button>()->onClick.Invoke();
  }
  // The flags are needed beside the visible state. Right after a panel closes and while the read
  // list is still being fetched, no dialog is open and nothing has been spoken, and only
  // isIntimacyUpAnim shows that the chain is still running.
  bool WaitUntilQuiet() {
    return testing::StepUntilReal(engine(), [&] {
      return dialogs->ActiveDialogCount() == 0 && !talk->TalkPlayFlag() && !user().isIntimacyUpAnim &&
             !user().isScenarioDialog;
    });
  }
  // Searches inactive objects too, so the text can be read whether or not the dialog is showing.
  std::string Message() {
    return engine().scenes().active().Find("StoryReleaseMessage", Inactive::Include)->GetComponent<Text>()->text();
  }

  // Must stay the first member. Members are initialised in declaration order, and status below
  // calls engine(), which reads http.engine.
  testing::HttpAccessFixture http;
  test::TempContent content;
  UserStatusManager& status = UserStatusManager::Of(engine());
  RecordingTalkBox* talkBox = nullptr;
  SetHeaderState* header = nullptr;
  CharaCommunication* talk = nullptr;
  ScenarioManager* catalogue = nullptr;
  LevelUpDisplay* levelUp = nullptr;
  EffTrustLevelUpAnim* panel = nullptr;
  UIDialogManager* dialogs = nullptr;
};

// A single frame after StartAnim leaves the panel in its opening animation. The close must then
// change nothing: the panel stays up, the flag stays raised and no voice is played, although the
// level text is already filled in.
TEST_F(LevelUpChainTest, APanelStillOpeningIgnoresTheClose) {
  user().isIntimacyUpAnim = true;
  panel->StartAnim(2, 1);
  engine().Step(testing::kFrame);
  panel->SetClose();
  EXPECT_TRUE(panel->IsAnim());
  EXPECT_TRUE(user().isIntimacyUpAnim);
  EXPECT_TRUE(talkBox->played.empty());
  EXPECT_EQ(panel->m_trustLevelText->text(), "2");
}

// Nothing to release: the talk follows once the read list has been fetched.
TEST_F(LevelUpChainTest, WithoutAReleaseTheTalkEndsTheChainAfterTheReadList) {
  // With 11001 and 11002 read, the one story left is 11003, which needs level 5, so a rise to
  // level 2 has nothing to announce.
  Read(11001);
  Read(11002);
  OpenPanel(2);
  panel->SetClose();
  EXPECT_FALSE(panel->IsAnim());
  EXPECT_TRUE(user().isIntimacyUpAnim) << "the story check waits for the server";
  EXPECT_TRUE(talkBox->played.empty());
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_1"}));
}

// Effect, then the story's dialog (the flags held), then the talk when it has closed.
TEST_F(LevelUpChainTest, AReleasedStoryIsAnnouncedBeforeTheTalk) {
  // Story 11002 asks for level 2 and for 11001 to be read. This read and the panel's level meet
  // both conditions.
  Read(11001);
  OpenPanel(2);
  panel->SetClose();
  ASSERT_TRUE(WaitForDialog("StoryReleaseDialog"));
  EXPECT_EQ(Message(), "ひよりの個別ストーリー星を数える夜が解放されました。");
  EXPECT_TRUE(user().isScenarioDialog);
  EXPECT_TRUE(user().isIntimacyUpAnim);
  EXPECT_TRUE(talkBox->played.empty());
  Tap("StoryReleaseClose");
  EXPECT_FALSE(user().isScenarioDialog);
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_1"}));
}

// A shop release speaks at once; its dialog's close leads on to the story check, which
// here finds the second story.
TEST_F(LevelUpChainTest, AShopReleaseComesFirstAndItsCloseRunsTheStoryCheck) {
  Read(11001);
  header->intimacyLevel = 3;
  OpenPanel(3);
  panel->SetClose();
  // No frame has run since SetClose, so the shop dialog opens inside that call. The level-up flag
  // is already down at this point, whereas on the story path it stays up until the chain ends.
  EXPECT_EQ(TopDialog(), "ShopReleaseDialog");
  EXPECT_TRUE(user().isItemDialog);
  EXPECT_FALSE(user().isIntimacyUpAnim);
  // Letting the first talk finish before the tap makes it certain that the single key below
  // belongs to the shop release and not to the story check.
  ASSERT_TRUE(testing::StepUntil(engine(), [&] { return !talk->TalkPlayFlag(); }));
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_1"}));
  ASSERT_TRUE(WaitForDialog("ShopReleaseDialog"));
  Tap("ShopReleaseClose");
  EXPECT_FALSE(user().isItemDialog);
  ASSERT_TRUE(WaitForDialog("StoryReleaseDialog"));
  EXPECT_TRUE(user().isScenarioDialog);
  Tap("StoryReleaseClose");
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played.size(), 1u) << "the level-up was over: the dialog's close says nothing more";
}

// Differs from the test above only in that 11002 is read too. The story check after the shop
// dialog then finds nothing, since 11003 needs level 5, and the same line is spoken a second time.
TEST_F(LevelUpChainTest, AShopReleaseWithNoNewStoryTalksAgainAfterTheStoryCheck) {
  Read(11001);
  Read(11002);
  header->intimacyLevel = 3;
  OpenPanel(3);
  panel->SetClose();
  ASSERT_TRUE(WaitForDialog("ShopReleaseDialog"));
  Tap("ShopReleaseClose");
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return talkBox->played.size() == 2; }));
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_1", "intimacy_level_up_1"}));
  EXPECT_EQ(dialogs->ActiveDialogCount(), 0);
}

// The first story is announced only when the story numbered one below it is read; a
// character without stories gets none.
TEST_F(LevelUpChainTest, TheFirstStoryAndACharacterWithoutStoriesAnnounceNothing) {
  // Nothing has been read. For story 11001 the number one below is 11000, which the table does not
  // hold, so level 2 brings no dialog even though the story itself asks only for level 1.
  OpenPanel(2);
  panel->SetClose();
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_1"}));

  status.character_id = 2;
  // Cleared so that the last check sees the second character's key alone.
  talkBox->played.clear();
  OpenPanel(2);
  panel->SetClose();
  ASSERT_TRUE(WaitUntilQuiet());
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_2"}));
}

// Stage 4 is shared: it opens only for the first character to reach it.
TEST_F(LevelUpChainTest, ASharedShopReleaseOpensOnlyForTheFirstCharacterToReachIt) {
  status.intimacy = {140, 140, 0, 0, 0};  // both at level 4
  EXPECT_TRUE(levelUp->ShopReleaseIntimacy(4));
  EXPECT_TRUE(WaitForDialog("ShopReleaseDialog"));
  Tap("ShopReleaseClose");
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return dialogs->ActiveDialogCount() == 0 && !user().isScenarioDialog; }));
  // Equal levels did not block the dialog above, but a second character one level further on does:
  // stage 4 then counts as already reached by someone else.
  status.intimacy = {140, 210, 0, 0, 0};  // 澪 is at level 5 already
  EXPECT_FALSE(levelUp->ShopReleaseIntimacy(4));
  EXPECT_EQ(dialogs->ActiveDialogCount(), 0);
  EXPECT_FALSE(levelUp->ShopReleaseIntimacy(2)) << "a stage that releases nothing";
  EXPECT_FALSE(levelUp->ShopReleaseIntimacy(1000)) << "a stage beyond the table";
}

}  // namespace
}  // namespace nk
