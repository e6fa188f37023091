/*
 * Exercises a table component that fetches CSV content by address, parses it into rows and serves
 * them to callbacks, coroutines and synchronous getters. A request only starts the load; the
 * frames a test steps afterwards finish it, and the waiting callbacks then run. The fixture
 * therefore adds content, installs it and creates the component first, and tests that change
 * content repeat the add and the install before their next request. The parse counter and the row
 * pointers show whether a table was reused or built again, and the failure cases check that an
 * error leaves no table behind.
 */
#include "foundation/master/DataTable.h"

#include <gtest/gtest.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/TempContent.h"

namespace nk {
namespace {

struct PairTable {
  struct Row {
    std::string key;
    int value = 0;

    // Two fields mean a record needs at least two cells: the line "b" alone is rejected, while a
    // third cell is passed over.
    NK_FIELDS(key, value)
  };
  std::vector<Row> table;
};

class PairTableComponent : public DataTable<PairTable> {
 public:
  int parses = 0;

  // Counts and then delegates, so a test can tell one parse serving several requests from a second
  // parse.
  std::unique_ptr<PairTable> Parse(std::string_view text) override {
    ++parses;
    return DataTable<PairTable>::Parse(text);
  }
  // A getter in the synchronous pattern: -1 until parsed; an absent key is an error.
  int ValueOf(const std::string& key, std::function<void()> then = {}) {
    // While there is no table, Answer returns the -1 and starts the load; later it returns what
    // the lambda finds. The key is captured by value, so the lambda never depends on the caller's
    // string.
    return Answer(-1, [key](PairTable& t) {
      // The scan stops at the first match: with a,1 then b,2 then a,3 the key a gives 1, not 3.
      for (const auto& row : t.table)
        if (row.key == key) return row.value;
      // Throwing keeps an absent key apart from -1, which callers read as not loaded yet.
      throw MasterDataError("no row " + key);
    }, std::move(then));
  }
};

class DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key a appears twice on purpose. Tests expect three rows, so duplicates are kept and not
    // merged.
    content.Add("Master/Pairs", "key,value\na,1\nb,2\na,3\n");
    content.Install(engine);
    table = &engine.scenes().active().CreateObject("Tables").AddComponent<PairTableComponent>();
    table->tableReference = "Master/Pairs";
  }
  // Steps frames until the table stops loading; false after the watchdog's frames.
  bool StepUntilLoaded(int maxFrames = 10) {
    // The check comes before the step, so a finished load costs no frame; the check after the loop
    // catches a load that ends in the last one.
    for (int i = 0; i < maxFrames; ++i) {
      if (!table->IsLoading()) return true;
      engine.Step(1.0 / 60);
    }
    return !table->IsLoading();
  }

  Engine engine;
  test::TempContent content;
  // Points into the scene and owns nothing. It must not be used once the object has been
  // destroyed.
  PairTableComponent* table = nullptr;
};

TEST_F(DataTableTest, TwoEarlyRequestsLoadOnceAndCallBackInOrder) {
  std::vector<std::string> calls;
  table->Get([&](PairTable& t) { calls.push_back("first:" + std::to_string(t.table.size())); });
  table->Get([&](PairTable& t) { calls.push_back("second:" + std::to_string(t.table.size())); });
  EXPECT_TRUE(table->IsLoading());
  EXPECT_TRUE(calls.empty());
  // Get without arguments only looks: it returns null during the load and queues nothing.
  EXPECT_EQ(table->Get(), nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  EXPECT_EQ(calls, (std::vector<std::string>{"first:3", "second:3"}));
  EXPECT_EQ(table->parses, 1);
  ASSERT_NE(table->Get(), nullptr);
}

TEST_F(DataTableTest, AParsedTableCallsBackBeforeReturning) {
  // A null callback still counts as a request and starts the load, unlike Get without arguments.
  table->Get(nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  bool called = false;
  table->Get([&](PairTable&) { called = true; });
  EXPECT_TRUE(called);

  int seen = 0;
  // Start runs the coroutine up to its first wait. With a parsed table there is nothing to wait
  // for, so it is done without a single frame.
  TaskHandle task = engine.tasks().Start(table->GetCoroutine([&](PairTable& t) { seen = static_cast<int>(t.table.size()); }), "test");
  EXPECT_TRUE(task.done()) << "GetCoroutine on a parsed table ends in its first step";
  EXPECT_EQ(seen, 3);
}

TEST_F(DataTableTest, GetWithoutArgumentsStartsNothing) {
  EXPECT_EQ(table->Get(), nullptr);
  // Leaves time for a load to show up in the parse counter, had one been started.
  engine.StepSeconds(0.2);
  EXPECT_FALSE(table->IsLoading());
  EXPECT_EQ(table->Get(), nullptr);
  EXPECT_EQ(table->parses, 0);
}

TEST_F(DataTableTest, GettersAnswerTheDefaultUntilParsedThenTheValue) {
  int thenCalls = 0;
  EXPECT_EQ(table->ValueOf("b", [&] { ++thenCalls; }), -1);
  EXPECT_TRUE(table->IsLoading());
  ASSERT_TRUE(StepUntilLoaded());
  EXPECT_EQ(thenCalls, 1) << "the completion variant calls back after the load";
  EXPECT_EQ(table->ValueOf("b"), 2);
  EXPECT_EQ(table->ValueOf("a"), 1) << "the first row with the key wins";
  EXPECT_THROW(table->ValueOf("zzz"), MasterDataError);
}

TEST_F(DataTableTest, GetCoroutineWaitsForTheLoad) {
  int seen = 0;
  TaskHandle task = engine.tasks().Start(table->GetCoroutine([&](PairTable& t) { seen = static_cast<int>(t.table.size()); }), "test");
  // The table is not parsed yet, so the coroutine is suspended and needs frames to go on.
  EXPECT_FALSE(task.done());
  for (int i = 0; i < 10 && !task.done(); ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(task.done());
  EXPECT_EQ(seen, 3);
}

TEST_F(DataTableTest, ADirectLoadOnAParsedTableKeepsIt) {
  table->Get(nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  PairTable* first = table->Get();
  // One row instead of three makes a replaced table visible: the size would become 1 and the parse
  // count 2.
  content.Add("Master/Pairs", "key,value\nz,9\n");
  content.Install(engine);
  table->Load();
  EXPECT_TRUE(table->IsLoading());
  ASSERT_TRUE(StepUntilLoaded());
  // The same address matters as much as the same rows, because callers may hold the pointer across
  // a later load.
  EXPECT_EQ(table->Get(), first);
  EXPECT_EQ(table->Get()->table.size(), 3u);
  EXPECT_EQ(table->parses, 1);
}

TEST_F(DataTableTest, AHeaderOnlyFileIsALoadedEmptyTable) {
  content.Add("Master/Pairs", "key,value\r\n");
  content.Install(engine);
  table->Get(nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  // An empty table is not null, so null keeps its single meaning of nothing loaded.
  ASSERT_NE(table->Get(), nullptr);
  EXPECT_TRUE(table->Get()->table.empty());
}

// A blank line is a record of one empty cell: no row, wherever it stands. Cells beyond the
// row's fields are ignored.
TEST_F(DataTableTest, BlankLinesAreSkippedAndExtraCellsIgnored) {
  // The third text has a blank line before the header and no line break at the end; the fourth has
  // a data record longer than its header.
  for (const char* text : {"key,value\na,1\n\nb,2\n", "key,value\na,1\nb,2\n\n", "\r\nkey,value\r\na,1\r\n\r\n\r\nb,2",
                           "key,value,note\na,1,x\nb,2,y,z\n"}) {
    SCOPED_TRACE(text);
    // Parse works on the text alone, so this component needs no engine, object or content.
    PairTableComponent component;
    const std::unique_ptr<PairTable> parsed = component.Parse(text);
    ASSERT_EQ(parsed->table.size(), 2u);
    EXPECT_EQ(parsed->table[1].key, "b");
    EXPECT_EQ(parsed->table[1].value, 2);
  }
  content.Add("Master/Pairs", "key,value\na,1\n\nb,2\n\n");
  content.Install(engine);
  table->Get(nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  EXPECT_EQ(table->ValueOf("b"), 2);
}

TEST_F(DataTableTest, APlainTableIsReadAsText) {
  content.Add("Master/Plain", "key,value\nx,7\n", test::Cipher::Plain);
  content.Install(engine);
  table->tableReference = "Master/Plain";
  // The flag has to match how the content was written, and both it and the address are set before
  // the first request.
  table->encrypted = false;
  table->Get(nullptr);
  ASSERT_TRUE(StepUntilLoaded());
  EXPECT_EQ(table->ValueOf("x"), 7);
}

// A failed load installs nothing, clears isLoading, logs the address and the reason but
// never the key, drops its waiting callbacks, and the next request tries again.
TEST(DataTableFailure, AFailedLoadLeavesNothingInstalledAndTheNextRequestRetries) {
  struct Failure {
    const char* name;
    // Spoils the content or the component before the install; the reason below is the fragment the
    // log must then contain.
    std::function<void(test::TempContent&, PairTableComponent&)> damage;
    const char* reason;
  };
  const std::vector<Failure> failures = {
      {"missing address", [](auto&, auto& t) { t.tableReference = "Master/Absent"; }, "no asset at the address"},
      {"bytes that do not decrypt",
       [](auto& c, auto&) { c.AddBytes("Master/Pairs", std::vector<std::uint8_t>(32, 0x5a)); }, "padding"},
      {"a row that does not convert, after good rows",
       [](auto& c, auto&) { c.Add("Master/Pairs", "key,value\na,1\nb,2\nc,x3\nd,4\n"); }, "line 4: not an integer"},
      {"a record of one cell", [](auto& c, auto&) { c.Add("Master/Pairs", "key,value\na,1\nb\nc,2\n"); }, "line 3: 1 cells"},
      {"a truncated file",
       [](auto& c, auto&) {
         c.Add("Master/Pairs", "key,value\na,1\n");
         // The file must exist before it can be cut, so the add comes first. Eight bytes remain of
         // it.
         std::filesystem::resize_file(c.PathOf("Master/Pairs"), 8);
       },
       "damaged or incomplete"},
  };
  // Supplies the key and IV that the log is searched for below.
  const AppSettings defaults;
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    // A new engine for each case keeps tables, loads and errors of one failure out of the next.
    Engine engine;
    test::TempContent content;
    content.Add("Master/Pairs", "key,value\na,1\n");
    auto& t = engine.scenes().active().CreateObject("Tables").AddComponent<PairTableComponent>();
    t.tableReference = "Master/Pairs";
    f.damage(content, t);
    content.Install(engine);

    LogCapture log;
    bool called = false;
    // The getter answers -1 as for any unfinished load; the caller learns of the failure only from
    // the log, lastError and the callback that does not come.
    EXPECT_EQ(t.ValueOf("a", [&] { called = true; }), -1);
    for (int i = 0; i < 10 && t.IsLoading(); ++i) engine.Step(1.0 / 60);
    EXPECT_FALSE(t.IsLoading());
    EXPECT_EQ(t.Get(), nullptr) << "nothing half-read is installed";
    EXPECT_FALSE(called) << "the waiting callbacks are dropped";
    EXPECT_TRUE(log.Contains(t.tableReference)) << log.Text();
    EXPECT_TRUE(log.Contains(f.reason)) << log.Text();
    EXPECT_FALSE(log.Contains(defaults.dataKey)) << log.Text();
    EXPECT_FALSE(log.Contains(defaults.dataIv)) << log.Text();
    EXPECT_FALSE(t.lastError().empty());

    // Mended content: the next request loads again and succeeds.
    t.tableReference = "Master/Pairs";
    // Replaces the damaged content, while the reference set above undoes the missing address case.
    // Nothing else is reset, so the failed component itself has to recover.
    content.Add("Master/Pairs", "key,value\na,1\n");
    content.Install(engine);
    // Still -1, as the failure installed no table. The flag was checked as false before, so only
    // this new callback can set it.
    EXPECT_EQ(t.ValueOf("a", [&] { called = true; }), -1);
    for (int i = 0; i < 10 && t.IsLoading(); ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(called);
    EXPECT_EQ(t.ValueOf("a"), 1);
    // A successful load clears the error of the one before it.
    EXPECT_TRUE(t.lastError().empty());
  }
}

TEST_F(DataTableTest, GetCoroutineRaisesWhenTheLoadFails) {
  table->tableReference = "Master/Absent";
  std::string error;
  // The pointers are parameters because a coroutine copies those into its frame, while captures
  // would stay in the lambda object.
  auto waiter = [](PairTableComponent* t, std::string* out) -> Task<void> {
    try {
      // The load error comes out of this co_await as an exception, where a plain callback would
      // just never run.
      co_await t->GetCoroutine([](PairTable&) {});
    } catch (const MasterDataError& e) {
      *out = e.what();
    }
  };
  LogCapture log;
  TaskHandle task = engine.tasks().Start(waiter(table, &error), "test");
  for (int i = 0; i < 10 && !task.done(); ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(task.done());
  EXPECT_NE(error.find("Master/Absent"), std::string::npos) << error;
}

TEST_F(DataTableTest, AComponentDestroyedDuringItsLoadIsLeftAlone) {
  bool called = false;
  table->Get([&](PairTable&) { called = true; });
  table->gameObject().Destroy();
  // Sweeping right after Destroy removes the component while its load is still pending; the frames
  // below then give that load the chance to finish.
  engine.loop().SweepDestroyed();
  for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace nk
