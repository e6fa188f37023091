/*
 * Starts the whole app on a manual clock and checks how the master tables load, once with the
 * default content folder and once with a folder that does not exist. QuietApp wraps the app so
 * that background work is finished before the app is destroyed. The tests step the engine
 * themselves, then read the tables' states and the captured log.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "foundation/master/DataTableBase.h"
#include "foundation/master/DataTableManager.h"
#include "platform/core/Log.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// The title scene's start runs work on a worker thread: the app ends only after it.
struct QuietApp {
  explicit QuietApp(AppSettings settings) : app(std::move(settings), std::make_shared<ManualClock>()) {
    app.engine().SetFramesWaitForWorkers(true);
  }
  // This body runs before the member app is destroyed, so the workers can finish while the engine
  // still exists.
  ~QuietApp() { app.engine().WaitForWorkers(5); }
  App app;
};

TEST(AppStart, LoadsEveryMasterTableThroughTheCatalogWithoutAnError) {
  // Declared before the app, so it captures messages from construction on and outlives the app.
  LogCapture log;
  QuietApp quiet(AppSettings{});
  App& app = quiet.app;
  app.Start();
  DataTableManager* manager = DataTableManager::InScene(app.engine());
  ASSERT_NE(manager, nullptr);
  const auto tables = manager->AllTables();
  ASSERT_EQ(tables.size(), 15u);
  // No frame has been stepped yet: the first table must be loaded by Start itself.
  EXPECT_TRUE(manager->AllTables().front()->IsLoaded()) << "the text table is there from the first frame";
  ASSERT_TRUE(testing::StepUntil(app.engine(), [&] {
    for (DataTableBase* t : tables)
      if (!t->IsLoaded() || t->IsLoading()) return false;
    return true;
  }, 10)) << log.Text();
  for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
  // The manager lives in the persistent scene: a scene change keeps the tables.
  app.engine().StepSeconds(0.1);
  EXPECT_EQ(DataTableManager::InScene(app.engine()), manager);
}

TEST(AppStart, AMissingCatalogIsLoggedAndTheTablesFailCleanly) {
  LogCapture log;
  AppSettings settings;
  settings.contentFolder = "/nonexistent/nukurin-content";
  QuietApp quiet(settings);
  App& app = quiet.app;
  app.Start();
  app.engine().StepSeconds(0.1);
  EXPECT_TRUE(log.Contains("/nonexistent/nukurin-content")) << log.Text();
  DataTableManager* manager = DataTableManager::InScene(app.engine());
  ASSERT_NE(manager, nullptr);
  // A failed load must end: a table left in the loading state would keep anyone waiting for it.
  for (DataTableBase* t : manager->AllTables()) EXPECT_FALSE(t->IsLoading()) << t->tableReference;
  EXPECT_TRUE(log.Contains("Master/CharMaster")) << log.Text();
}

}  // namespace
}  // namespace nk
