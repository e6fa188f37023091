/*
 * Checks the story catalogue that ScenarioManager builds from the scenario and character tables,
 * the read list it fetches with get_memory.php, and the album drawn from both. Server and
 * catalogue are kept apart: Read() tells only the server that a story was read, and the catalogue
 * answers from its last fetched list until another fetch. The fixture loads both tables before it
 * creates the catalogue, and the album fixture builds on that one but leaves Initialize() to each
 * test.
 */
#include "scenario/lists/ScenarioManager.h"

#include <gtest/gtest.h>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Scene.h"
#include "scenario/lists/AlbumItemControl.h"
#include "scenario/lists/AlbumMenuManager.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

// A common story (character 0) with a still, two stories of ひより, the second without a
// still, and one of 澪.
constexpr const char* kScenarios =
    "id,fileName,scenarioId,scenarioName,commonnessFlg,characterId,qualifyLv,readingStory,iconFile,imageFile,"
    "scenarioContinuou\n"
    "1,s,90001,みんなで温泉旅行,1,0,3,0,Album/Icon/90001,Album/Still/90001,1\n"
    "2,s,11001,はじめての湯けむり,0,1,1,0,Album/Icon/11001,Album/Still/11001,0\n"
    "3,s,11002,星を数える夜,0,1,2,11001,Album/Icon/11002, ,0\n"
    "4,s,21001,雨の日の銭湯,0,2,1,0,Album/Icon/21001,Album/Still/21001,0\n";
// Ids 1 and 2 match characterId in the scenario rows; 0 has no row here and comes out as "None".
// For 澪, name and name_H differ, so finding her by "澪" shows that name is the key.
constexpr const char* kCharacters = "id,name,name_H,age,birthday\n1,ひより,ひより,19,4/12\n2,澪,みお,21,8/3\n";

class ScenarioManagerTest : public ::testing::Test {
 protected:
  ScenarioManagerTest() {
    content.Add(MasterTableAddresses::kScenarioMaster, kScenarios);
    content.Add(MasterTableAddresses::kCharMaster, kCharacters);
    content.AddBytes("Album/Icon/21001", test::MakePng(8, 8));
    content.Install(engine());
    resources.AddBytes("Sprite/Album/AlbumIcon_Lock.png", test::MakePng(8, 8));
    resources.Install(engine());
    DataTableManager& tables = *DataTableManager::InScene(engine());
    tables.ScenarioMaster().Get(nullptr);
    tables.CharMaster().Get(nullptr);
    EXPECT_TRUE(testing::StepUntil(engine(), [&] {
      return tables.ScenarioMaster().IsLoaded() && tables.CharMaster().IsLoaded();
    }));
    http.SignIn();
    catalogue = &engine().scenes().active().CreateObject("ScenarioManager").AddComponent<ScenarioManager>();
    engine().Step(testing::kFrame);
  }

  Engine& engine() { return *http.engine; }
  // Posts the reading as the signed-in user and waits for its reply, so the server has it before
  // the test goes on. The catalogue is not told.
  void Read(int id) {
    const std::size_t before = http.events.size();
    http.Post("set_read_scenario.php", {{"token", http.user().AccessToken}, {"scenario", id}});
    ASSERT_TRUE(http.WaitForEvents(before + 1));
  }
  int MemoryRequests() {
    int count = 0;
    for (const auto& request : http.peer.server().Requests()) count += request.endpoint == "get_memory.php";
    return count;
  }
  // Awaits a new request for the read list even when one is already there, and returns once its
  // reply is in use.
  void Fetch() {
    bool done = false;
    catalogue->StartTask(
        [](ScenarioManager& c, bool& d) -> Task<void> {
          co_await c.GetReadingScenario();
          d = true;
        }(*catalogue, done),
        "test fetch");
    ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return done; }));
  }

  testing::HttpAccessFixture http;
  test::TempContent content;
  test::TempResources resources;
  ScenarioManager* catalogue = nullptr;
};

// The first GetCheckedFlg starts the fetch itself and answers false although the server already
// knows 11001 as read; the second finds that fetch under way, so the count stays at 1.
TEST_F(ScenarioManagerTest, TheFirstQuestionStartsOneFetchAndAnswersUnreadUntilItsReply) {
  Read(11001);
  http.peer.server().ClearRequests();
  EXPECT_FALSE(catalogue->GetCheckedFlg("11001"));
  EXPECT_FALSE(catalogue->GetCheckedFlg("11001"));
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return catalogue->ReadListReady(); }));
  EXPECT_EQ(MemoryRequests(), 1);
  EXPECT_TRUE(catalogue->GetCheckedFlg("11001"));
  // The list is compared as text: an id written with a leading zero is not found as it is.
  EXPECT_FALSE(catalogue->GetCheckedFlg("011001"));
  // A reading since the last fetch counts only after the next one.
  Read(21001);
  EXPECT_FALSE(catalogue->GetCheckedFlg("21001"));
  Fetch();
  EXPECT_TRUE(catalogue->GetCheckedFlg("21001"));
}

TEST_F(ScenarioManagerTest, ListsAndLevelsComeByCharacterNameAndUnknownIdsGiveMinusOne) {
  const std::vector<IndividualScenario> hiyori = catalogue->GetIndividualScenarioList("ひより");
  ASSERT_EQ(hiyori.size(), 2u);
  EXPECT_EQ(hiyori[1].GetScenarioId(), "11002");
  // The common row is also an individual record, of no character.
  EXPECT_EQ(catalogue->GetIndividualScenarioList("None").size(), 1u);
  // Name and id must both match: 11002 is ひより's and needs level 2, so asking for it under 澪 gives
  // -1.
  EXPECT_EQ(catalogue->GetIndividualQualifyLv("ひより", "11002"), 2);
  EXPECT_EQ(catalogue->GetIndividualQualifyLv("澪", "11002"), -1);
  EXPECT_EQ(catalogue->GetCommonnessQualifyLv("90001"), 3);
  // 11001 exists, but with commonnessFlg 0 it is not found among the common stories.
  EXPECT_EQ(catalogue->GetCommonnessQualifyLv("11001"), -1);
  // Index 0 is the entry for no character and the table's characters follow from 1, so with two of
  // them index 3 is past the end and gives an empty string.
  EXPECT_EQ(catalogue->GetAlbumCharacterNameWithIndex(0), "None");
  EXPECT_EQ(catalogue->GetAlbumCharacterNameWithIndex(1), "ひより");
  EXPECT_EQ(catalogue->GetAlbumCharacterNameWithIndex(2), "澪");
  EXPECT_EQ(catalogue->GetAlbumCharacterNameWithIndex(3), "");
}

// The common story has two entries (common, then its individual row), both of no character;
// the entry with a blank still is listed too (the album leaves it without a cell).
TEST_F(ScenarioManagerTest, TheAlbumListsCommonStoriesFirstAndEveryRowWithAStill) {
  EXPECT_EQ(catalogue->GetAlbumSenaIdList(), (std::vector<std::string>{"90001", "90001", "11001", "11002", "21001"}));
  // The album lists run in parallel, so index 3 is the still of 11002 here; its single space is
  // passed on unchanged and not turned into an empty string.
  EXPECT_EQ(catalogue->GetAlbumSenaFilePathList()[3], " ");
  EXPECT_EQ(catalogue->GetAlbumIconFilePathList()[2], "Album/Icon/11001");
  EXPECT_EQ(catalogue->GetAlbumCharacterName("90001"), "None");
  EXPECT_EQ(catalogue->GetAlbumCharacterName("21001"), "澪");
  EXPECT_EQ(catalogue->GetAlbumCharacterName("31001"), "");
  EXPECT_EQ(catalogue->GetScenarioType("90001"), "CommonnessScenario");
  EXPECT_EQ(catalogue->GetAlbumImage("31001"), "");
}

class AlbumTest : public ScenarioManagerTest {
 protected:
  AlbumTest() {
    Scene& scene = engine().scenes().active();
    GameObject& root = scene.CreateObject("Album");
    RectTransform::Require(root);
    album = &root.AddComponent<AlbumMenuManager>();
    GameObject& grid = root.AddChild("Content");
    RectTransform::Require(grid);
    album->_contect = &grid;
    album->_dropDown = &root.AddChild("Filter").AddComponent<Dropdown>();
    // Makes one cell under the given parent, wired up with a button on the cell itself and the
    // picture on a child object. The tests later read both through the item.
    album->_albumItem = [](GameObject& parent) -> AlbumItemControl& {
      GameObject& cell = parent.AddChild("AlbumItem");
      RectTransform::Require(cell);
      auto& item = cell.AddComponent<AlbumItemControl>();
      item._button = &cell.AddComponent<Button>();
      GameObject& picture = cell.AddChild("Picture");
      RectTransform::Require(picture);
      item._image = &picture.AddComponent<Image>();
      return item;
    };
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& cell : album->_albumItemList)
      if (cell && cell->gameObject().activeSelf()) shown.push_back(cell->GetScenarioId());
    return shown;
  }
  HistoryRepository& history() { return RepositoryManager::InScene(engine())->historyRepository; }

  AlbumMenuManager* album = nullptr;
};

TEST_F(AlbumTest, CellsStartLockedAndTheReadOnesOpenOnceTheReadListArrives) {
  Read(21001);
  album->Initialize();
  // Of the five album entries only 11002 drops out, so 90001 has two cells.
  ASSERT_EQ(album->_albumItemList.size(), 4u);  // no cell for the blank still
  for (const auto& cell : album->_albumItemList) {
    EXPECT_FALSE(cell->IsChecked());
    EXPECT_FALSE(cell->_button->interactable());
    ASSERT_TRUE(cell->_image->sprite());
    EXPECT_EQ(cell->_image->sprite()->name, "AlbumIcon_Lock");
  }
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return catalogue->ReadListReady(); }));
  for (const auto& cell : album->_albumItemList) {
    EXPECT_EQ(cell->IsChecked(), cell->GetScenarioId() == "21001") << cell->GetScenarioId();
    EXPECT_EQ(cell->_button->interactable(), cell->GetScenarioId() == "21001") << cell->GetScenarioId();
  }
  // 21001 is the last row, so its cell is at the back. Its picture may arrive after the cell is
  // opened, hence the separate wait for the lock sprite to go.
  AlbumItemControl& read = *album->_albumItemList.back();
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return read._image->sprite()->name != "AlbumIcon_Lock"; }));
}

// One or two shown cells are padded to a row of three; the choice is saved by name, "None"
// for "すべて", and the next opening restores it.
TEST_F(AlbumTest, TheFilterPadsShortRowsAndIsSavedForTheNextOpening) {
  album->Initialize();
  EXPECT_EQ(Shown().size(), 4u);
  EXPECT_TRUE(album->_clearItemList.empty());
  EXPECT_EQ(history().selectedAlbemChara, "None");

  // Value 1 is ひより. 11002 has no cell, so one cell is shown and 3 - 1 = 2 blanks fill the row.
  album->_dropDown->SetValue(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"11001"}));
  EXPECT_EQ(album->_clearItemList.size(), 2u);
  EXPECT_EQ(history().selectedAlbemChara, "ひより");
  engine().Step(testing::kFrame);

  album->_dropDown->SetValue(0);
  EXPECT_EQ(Shown().size(), 4u);
  EXPECT_TRUE(album->_clearItemList.empty());
  album->_dropDown->SetValue(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21001"}));
  EXPECT_EQ(album->_clearItemList.size(), 2u);

  // Closing and opening again: the choice survives because it is kept in the history repository
  // and not in the album.
  album->DestroyAll();
  engine().Step(testing::kFrame);
  album->Initialize();
  EXPECT_EQ(album->_dropDown->value(), 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21001"}));

  // A saved name that no character in the table has falls back to entry 0, and the saved value is
  // rewritten to match.
  history().selectedAlbemChara = "蒼汰";
  album->Initialize();
  EXPECT_EQ(album->_dropDown->value(), 0);
  EXPECT_EQ(history().selectedAlbemChara, "None");
}

}  // namespace
}  // namespace nk
