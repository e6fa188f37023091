/*
 * Covers the texts looked up by key: the general text table, the label component that shows its
 * entries, and the home voice lines with their random draw. The manager gets a function that
 * returns the encrypted text file, and the text table calls it and parses the result within the
 * first request. The voice table instead loads over several frames from installed content. At
 * these components a missing key gives an empty text and a warning, whereas the text table itself
 * throws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/Localize.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/settings/AppSettings.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/support/MasterTables.h"

namespace nk {
namespace {

// The quoted cells contain a line break and a comma that belong to the text. The key error comes
// twice to show which row answers.
constexpr const char* kTexts =
    "key,value\r\n"
    "error,エラー\r\n"
    "networl_error_dialog_message,\"通信に失敗しました。\r\n(コード:{0})\"\r\n"
    "list,\"りんご,みかん\"\r\n"
    "error,二番目\r\n";

// Uses the key and IV of the default settings, so the table can decrypt the result with no further
// setup.
std::vector<std::uint8_t> Encrypted(std::string_view text) {
  const AppSettings defaults;
  return Encryption(defaults.dataKey, defaults.dataIv).EncryptStringToBytes(text);
}

class TextTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // The function reads the member at each call, so a test changes the file by assigning to it,
    // and the counter shows how often it was read.
    manager = &DataTableManager::Create(engine.scenes().active(), [this] {
      ++reads;
      return file;
    });
  }
  TableTextComponent& texts() { return manager->TableText(); }

  Engine engine;
  test::TempContent content;
  std::vector<std::uint8_t> file = Encrypted(kTexts);
  int reads = 0;
  DataTableManager* manager = nullptr;
};

TEST_F(TextTables, TheTextTableLoadsSynchronouslyOnItsFirstRequest) {
  EXPECT_EQ(texts().Get(), nullptr) << "Get() alone loads nothing";
  bool called = false;
  // Loads, parses and calls back inside this one call; no frame is stepped in this test.
  texts().Get([&](TableText& t) {
    called = true;
    EXPECT_EQ(t.GetText("error"), "エラー") << "the first row with the key wins";
    EXPECT_EQ(t.GetText("list"), "りんご,みかん");
    EXPECT_EQ(t.GetText("networl_error_dialog_message"), "通信に失敗しました。\r\n(コード:{0})");
    EXPECT_FALSE(t.ContainsKey("absent"));
    EXPECT_THROW(t.GetText("absent"), MasterDataError);
  });
  EXPECT_TRUE(called) << "the callback has run when Get returns";
  EXPECT_FALSE(texts().IsLoading());
  TaskHandle task = engine.tasks().Start(texts().GetCoroutine([](TableText&) {}), "test");
  EXPECT_TRUE(task.done());
  // The coroutine found the table already parsed and read nothing more.
  EXPECT_EQ(reads, 1);
}

TEST_F(TextTables, ATextFileThatFailsRaisesToTheCallerAndIsTriedAgain) {
  // The third line has one cell where two are needed, after a row that is fine.
  file = Encrypted("key,value\nok,1\nbroken\n");
  LogCapture log;
  // The load runs inside the call, so its error reaches the caller directly as well as the log.
  EXPECT_THROW(texts().Get([](TableText&) {}), MasterDataError);
  EXPECT_EQ(texts().Get(), nullptr) << "the rows before the bad one are not installed";
  EXPECT_TRUE(log.Contains("Master/TableText")) << log.Text();
  EXPECT_TRUE(log.Contains("line 3")) << log.Text();
  file = Encrypted(kTexts);
  EXPECT_NO_THROW(texts().Get([](TableText&) {}));
  // The failure was not remembered as a result: the second request read the file again.
  EXPECT_EQ(reads, 2);
}

TEST_F(TextTables, LocalizeShowsTheKeysTextOrEmptyWithAWarning) {
  GameObject& label = engine.scenes().active().CreateObject("Label");
  // The object is inactive while it is put together, so the key is already set when activation
  // makes the label show its text.
  label.SetActive(false);
  Text& text = label.AddComponent<Text>();
  Localize& localize = label.AddComponent<Localize>();
  localize.key = "networl_error_dialog_message";
  label.SetActive(true);
  EXPECT_EQ(text.text(), "通信に失敗しました。\r\n(コード:{0})") << "holes are shown as they stand";

  localize.UpdateKey("error");
  EXPECT_EQ(text.text(), "エラー") << "UpdateKey changes the text at once";

  LogCapture log;
  // An empty key is looked up like any other and is not found, so the label is cleared and the
  // warning ends after the colon.
  localize.UpdateKey("");
  EXPECT_EQ(text.text(), "");
  EXPECT_TRUE(log.Contains("TableText key not found : ")) << log.Text();
  localize.UpdateKey("no_such_key");
  EXPECT_TRUE(log.Contains("TableText key not found : no_such_key")) << log.Text();
}

TEST_F(TextTables, VoiceTextIsEmptyUntilParsedThenTheLine) {
  // Within a quoted cell two quotes stand for one, so the parsed line has single quotes around the
  // word.
  content.Add("Master/HomeVoiceText", "key,value\nbath_top1_2,\"[voice vo_02_0001]おかえり、\"\"ゆっくり\"\"ね\"\n");
  content.Install(engine);
  HomeVoiceTextComponent& voices = manager->HomeVoiceText();
  // Without an argument the key is empty. The answer is empty too, but the request starts the
  // load.
  EXPECT_EQ(voices.VoiceText(), "");
  EXPECT_TRUE(voices.IsLoading()) << "an empty key warms the table";
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return voices.Get() != nullptr; }, 10));
  EXPECT_EQ(voices.VoiceText("bath_top1_2"), "[voice vo_02_0001]おかえり、\"ゆっくり\"ね");
  LogCapture log;
  EXPECT_EQ(voices.VoiceText("bath_top9_9"), "");
  EXPECT_TRUE(log.Contains("TableText key not found : bath_top9_9"));
  // The index here is the position of the record, not a key; with one record 0 is valid and 1
  // throws.
  EXPECT_EQ((*voices.Get())[0], voices.VoiceText("bath_top1_2"));
  EXPECT_THROW((*voices.Get())[1], MasterDataError);
}

TEST_F(TextTables, AShuffleBagReturnsEachNumberOncePerCycle) {
  // A fixed seed makes the draws the same in every run.
  Random::Of(engine).Seed(7);
  HomeVoiceTextComponent& voices = manager->HomeVoiceText();
  std::vector<int> bag;
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::vector<int> drawn;
    // Each draw takes its number out of the bag, and an empty bag is refilled first. Four draws
    // from a size of 4 therefore empty it again.
    for (int i = 0; i < 4; ++i) drawn.push_back(voices.GetRandomListNum(4, bag));
    EXPECT_TRUE(bag.empty());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4})) << "cycle " << cycle;
  }
  // The size matters only at a refill: a bag with entries returns them whatever is passed.
  bag = {9};
  EXPECT_EQ(voices.GetRandomListNum(2, bag), 9);
  // The bag is empty by now, so it is refilled for size 2; the draws are 1 and 2 in either order,
  // and their sum is 3.
  EXPECT_EQ(voices.GetRandomListNum(2, bag) + voices.GetRandomListNum(2, bag), 3);
  std::vector<int> empty;
  // Zero lies outside the drawn range, which begins at 1, so it cannot be mistaken for a number
  // from the bag.
  EXPECT_EQ(voices.GetRandomListNum(0, empty), 0) << "nothing to draw";
  EXPECT_TRUE(empty.empty());
  HomeVoiceTextComponent::SetRandomList(0, bag);
  EXPECT_TRUE(bag.empty());
  HomeVoiceTextComponent::SetRandomList(3, bag);
  // Filling is in ascending order, so the randomness comes from the draw and not from the fill.
  EXPECT_EQ(bag, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace nk
