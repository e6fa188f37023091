/*
 * Plays stories through AdvPlayManager against the local test server and checks what was played,
 * what was posted and how the intimacy total moved. The fixture signs a user in, puts the manager
 * and its header in a scene and swaps in a player that only records its calls. Each test starts a
 * story and steps the engine until it ends or a dialog holds it up. The server remembers the
 * stories it has accepted, so a later play in the same test depends on the earlier ones; clearing
 * its request log does not forget them.
 */
#include "scenario/lists/AdvPlayManager.h"

#include <gtest/gtest.h>

#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "scenario/lists/AdvTutorialPlay.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

using localserver::Fault;

// The player of the tests: records what it was asked to play and ends a frame later.
struct RecordingPlayer final : AdvPlayManager::StoryPlayer {
  explicit RecordingPlayer(std::vector<std::string>& plays) : plays_(plays) {}
  // The record is made before the wait, so it is there while the story still runs; waiting a frame
  // makes the caller suspend instead of finishing in one go.
  Task<void> Play(bool simple) override {
    plays_.push_back(std::string(simple ? "simple " : "whole ") + "story");
    co_await NextFrame();
  }
  std::vector<std::string>& plays_;
};

class AdvPlayManagerTest : public ::testing::Test {
 protected:
  AdvPlayManagerTest() {
    // One file for each id the tests play, named merlo_sc_ plus the id. 21009 has none, which the
    // test of a story without its file relies on. The text is never shown, because the recording
    // player does not read it.
    for (const char* file : {"merlo_sc_21001", "merlo_sc_21002", "merlo_sc_21003", "merlo_sc_100101"})
      content.Add(file, "[name txt=\"澪\"]こんばんは。[p]", test::Cipher::Encrypted, {"default"});
    content.Add(MasterTableAddresses::kIntimacyTable, "level,next\n0,0\n1,30\n2,75\n3,135\n4,210\n5,300\n");
    content.Install(engine());
    DataTableManager& tables = *DataTableManager::InScene(engine());
    tables.IntimacyTable().Get(nullptr);
    EXPECT_TRUE(testing::StepUntil(engine(), [&] { return tables.IntimacyTable().IsLoaded(); }));
    http.SignIn();
    // Character ids count from 1 and the intimacy list from 0, so character 2's total is
    // intimacy[1], the entry the tests check.
    status.character_id = 2;
    status.intimacy = {0, 0, 0, 0, 0};
    status.character_intimacy = 0;
    Scene& scene = engine().scenes().active();
    dialogs = &kit::CreateDialogManager(scene);
    kit::AddGenericDialogs(*dialogs);
    GameObject& home = scene.CreateObject("Home");
    header = &home.AddComponent<SetHeaderState>();
    manager = &home.AddChild("AdvPlayManager").AddComponent<AdvPlayManager>();
    manager->sceneName = "Home";
    manager->headerState = header;
    manager->makePlayer = [this](AdvPlayManager&) { return std::make_unique<RecordingPlayer>(plays); };
    engine().Step(testing::kFrame);
    header->InitializeHeader();
  }

  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  // Runs one story to its end and returns false if it does not get there in time. The coroutine
  // takes its values as parameters because those are kept in its own frame, while captures would
  // go with the temporary lambda.
  bool Play(const std::string& id, int continuou) {
    bool done = false;
    manager->StartTask(
        [](AdvPlayManager& m, std::string story, int more, bool& d) -> Task<void> {
          co_await m.AdvPlay(story, 0, more, false);
          d = true;
        }(*manager, id, continuou, done),
        "test story");
    return testing::StepUntilReal(engine(), [&] { return done; });
  }
  // The story posts in order, as "endpoint scenario".
  std::vector<std::string> StoryPosts() {
    // dump() writes the value as JSON, so a number appears bare and a string would carry quotes;
    // the expected "set_read_scenario.php 21001" thus also fixes that the id is posted as a
    // number.
    std::vector<std::string> posts;
    for (const auto& request : http.peer.server().Requests()) {
      if (request.endpoint == "get_memory.php") posts.push_back("get_memory.php");
      if (request.endpoint == "set_read_scenario.php")
        posts.push_back("set_read_scenario.php " + nlohmann::json::parse(request.body)["scenario"].dump());
      if (request.endpoint == "set_tutorial.php")
        posts.push_back("set_tutorial.php " + nlohmann::json::parse(request.body)["progress"].dump());
    }
    return posts;
  }

  // Must stay ahead of status, which is initialised through engine() and so reads http; members
  // are initialised in the order they are declared.
  testing::HttpAccessFixture http;
  test::TempContent content;
  UserStatusManager& status = UserStatusManager::Of(engine());
  UIDialogManager* dialogs = nullptr;
  SetHeaderState* header = nullptr;
  AdvPlayManager* manager = nullptr;
  std::vector<std::string> plays;
};

// Three files read for the first time: each is reported after the previous reply, and the
// chosen character's gain (30 a file on the local server) is counted up by the header.
TEST_F(AdvPlayManagerTest, AFirstReadingReportsEachFileInTurnAndCountsTheGainUp) {
  http.peer.server().ClearRequests();
  // The 2 is the number of files that follow the first, so 21001, 21002 and 21003 are due: 3 x 30
  // = 90 points.
  ASSERT_TRUE(Play("21001", 2));
  EXPECT_EQ(plays, (std::vector<std::string>{"whole story"}));
  EXPECT_EQ(StoryPosts(), (std::vector<std::string>{"get_memory.php", "set_read_scenario.php 21001",
                                                    "set_read_scenario.php 21002", "set_read_scenario.php 21003"}));
  EXPECT_FALSE(header->intimacyGet) << "the task ends after the count-up";
  EXPECT_EQ(status.intimacy[1], 90);
  EXPECT_FALSE(user().isScenarioDialog) << "no level-up check in this scene holds the story dialog's flag";
  EXPECT_EQ(manager->advState, AdvPlayManager::ADV_PLAY_STATE::STOP);

  // Read again: its first file only, and nothing is reported.
  http.peer.server().ClearRequests();
  ASSERT_TRUE(Play("21001", 2));
  EXPECT_EQ(plays.back(), "simple story");
  EXPECT_EQ(StoryPosts(), (std::vector<std::string>{"get_memory.php"}));
  EXPECT_EQ(status.intimacy[1], 90);
}

// A total that did not grow passes nothing; the entry read is the chosen character's.
TEST_F(AdvPlayManagerTest, OnlyAGrownTotalOfTheChosenCharacterIsAGain) {
  // The first report brings the server's total to 30. As 30 is not above 500, neither the stored
  // value nor the header may move.
  status.intimacy = {0, 500, 0, 0, 0};
  ASSERT_TRUE(Play("21001", 0));
  EXPECT_EQ(plays, (std::vector<std::string>{"simple story"}));
  EXPECT_EQ(status.intimacy[1], 500) << "the server's 30 is below the stored 500";
  EXPECT_FALSE(header->intimacyGet);
}

// A report that fails is sent again from the retry dialog and the story waits for it; one
// that ends without the server taking it (here the authentication dialog) leaves the story
// unread, so the next reading reports it again.
TEST_F(AdvPlayManagerTest, AReportIsRetriedAndAStoryTheServerNeverTookIsReportedNextTime) {
  http.peer.server().ClearRequests();
  // A fault answers one request and is then used up, which is why the re-send after PressRetry
  // goes through without clearing anything here.
  http.peer.server().InjectFault("set_read_scenario.php", Fault::Code(10000004));
  bool done = false;
  // Started by hand and not through Play(), which would keep stepping until the end; the test has
  // to press the retry button while AdvPlay is suspended.
  manager->StartTask(
      [](AdvPlayManager& m, bool& d) -> Task<void> {
        co_await m.AdvPlay("21001", 0, 0, false);
        d = true;
      }(*manager, done),
      "test story");
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !http.presenter->shown.empty(); }));
  EXPECT_EQ(http.presenter->Dialogs(), (std::vector<std::string>{"NetworkErrorDialog"}));
  http.Linger();
  EXPECT_FALSE(done) << "the story waits for its report";
  EXPECT_EQ(status.intimacy[1], 0);
  http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return done; }));
  // The refused post is in the server's log too, so the retry shows as the same line twice. The
  // read list was asked for only once.
  EXPECT_EQ(StoryPosts(), (std::vector<std::string>{"get_memory.php", "set_read_scenario.php 21001",
                                                    "set_read_scenario.php 21001"}));
  EXPECT_EQ(status.intimacy[1], 30);

  // 21002 is not taken: the authentication dialog ends the report without a re-send.
  http.peer.server().ClearRequests();
  http.peer.server().InjectFault("set_read_scenario.php", Fault::Code(10000000));
  // AdvPlay still finishes although the report failed, so Play() returns true and the unchanged
  // total shows that no points came.
  ASSERT_TRUE(Play("21002", 0));
  EXPECT_EQ(http.presenter->Dialogs().back(), "AuthenticationErrorDialog");
  EXPECT_EQ(status.intimacy[1], 30);
  http.peer.server().ClearRequests();
  ASSERT_TRUE(Play("21002", 0));
  EXPECT_EQ(plays.back(), "simple story");
  EXPECT_EQ(StoryPosts(), (std::vector<std::string>{"get_memory.php", "set_read_scenario.php 21002"}))
      << "still unread, so reported now";
  EXPECT_EQ(status.intimacy[1], 60);
}

TEST_F(AdvPlayManagerTest, AStoryWithoutItsFileSaysSoAndIsNotReported) {
  http.peer.server().ClearRequests();
  bool done = false;
  manager->StartTask(
      [](AdvPlayManager& m, bool& d) -> Task<void> {
        co_await m.AdvPlay("21009", 0, 0, false);
        d = true;
      }(*manager, done),
      "test story");
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] {
    UIDialog* front = dialogs->FrontDialog();
    return front && front->gameObject().name() == "OKDialog";
  }));
  EXPECT_FALSE(done) << "the list waits for the message to be read";
  engine().scenes().active().Find("OKDialogOK")->GetComponent<Button>()->onClick.Invoke();
  ASSERT_TRUE(testing::StepUntil(engine(), [&] { return done; }));
  EXPECT_TRUE(plays.empty());
  // Not even get_memory.php is sent: the file is looked for before the read list is asked for.
  EXPECT_TRUE(StoryPosts().empty());
  EXPECT_EQ(manager->advState, AdvPlayManager::ADV_PLAY_STATE::STOP);
}

// The tutorial story reported read, then progress 2 only once the server has it, then
// the download scene.
TEST_F(AdvPlayManagerTest, TheTutorialReportsItsStoryThenWritesProgressTwoOnceTheServerHasIt) {
  manager->sceneName = "AdvTutorial";
  user().progress = TutorialProgress::InputProfile;
  http.peer.server().ClearRequests();
  http.peer.server().InjectFault("set_tutorial.php", Fault::Code(10000004));
  // Adding the component is enough to start the tutorial story; the test starts no task for it.
  auto& tutorial = engine().scenes().active().CreateObject("AdvTutorialPlay").AddComponent<AdvTutorialPlay>();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !http.presenter->shown.empty(); }));
  http.Linger();
  EXPECT_EQ(user().progress, TutorialProgress::InputProfile) << "not before the server has it";
  EXPECT_FALSE(tutorial.finished());
  http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return tutorial.finished(); }));
  EXPECT_EQ(user().progress, TutorialProgress::FirstScenario);
  EXPECT_EQ(plays, (std::vector<std::string>{"simple story"}));
  // The last line appears twice because the first set_tutorial.php was refused and then re-sent;
  // the story's own report had already been accepted and is not repeated.
  EXPECT_EQ(StoryPosts(), (std::vector<std::string>{"get_memory.php", "set_read_scenario.php 100101",
                                                    "set_tutorial.php 2", "set_tutorial.php 2"}));
  EXPECT_EQ(http.peer.server().FindAccount(user().UserId)->progress, 2);
}

}  // namespace
}  // namespace nk
