// A content host that publishes newer tables than the app ships: the asset download brings
// them into use at once, and every later start keeps them until the cache is cleared.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/master/Localize.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/crypto/Crypto.h"
#include "platform/input/InputSystem.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

const fs::path kPackedContent = fs::path(NK_BINARY_DIR) / "content";
// The editable CSV sources of the tables. Publish encrypts the edited text before it goes into the
// copied content.
const fs::path kSourceTables = fs::path(NK_SOURCE_DIR) / "content" / "master";

constexpr const char* kNewCompletion = "新しいお湯が届きました。";

// The build's packed content with a newer text table (another completion message) and a
// newer experience table (level 1 needs 45 instead of 40), as the operator would publish.
class NewerContent {
 public:
  // Works on a temporary copy, so the build's packed content stays as it was for other tests. Both
  // edits start from the source tables and differ from them in one place.
  NewerContent() {
    fs::copy(kPackedContent, folder_.path(), fs::copy_options::recursive);
    std::string texts = testing::ReadFileText(kSourceTables / "TableText.csv");
    Replace(texts, "addressable_download_complete,ダウンロードが完了しました。",
            std::string("addressable_download_complete,") + kNewCompletion);
    Publish("Master/TableText", texts);
    std::string levels = testing::ReadFileText(kSourceTables / "UserExpTable.csv");
    // The line ends on both sides belong to the match. Without them "1,40" could also hit part of
    // another row, such as "11,40" or "1,400".
    Replace(levels, "\n1,40\r\n", "\n1,45\r\n");
    Publish("Master/UserExpTable", levels);
  }
  const fs::path& folder() const { return folder_.path(); }

 private:
  // Changes the first match. A missing text fails the test here, rather than publishing a table
  // equal to the shipped one and failing later for no visible reason.
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  // Replaces the file behind one address and brings its catalog entry in line. The catalog is read
  // and written again on each call, so the second call keeps what the first one changed.
  void Publish(const std::string& address, const std::string& table) {
    const AppSettings defaults;
    const std::vector<std::uint8_t> bytes = Encryption(defaults.dataKey, defaults.dataIv).EncryptStringToBytes(table);
    const fs::path catalogFile = folder_.path() / AssetCatalogFile::kFileName;
    AssetCatalogFile catalog = AssetCatalogFile::FromJson(testing::ReadFileText(catalogFile));
    for (AssetEntry& entry : catalog.entries) {
      if (entry.address != address) continue;
      testing::WriteFile(folder_.path() / entry.file, bytes);
      // Size and hash describe the encrypted bytes, since those are what the host serves, not the
      // plain table.
      entry.size = static_cast<std::int64_t>(bytes.size());
      entry.sha256 = crypto::Sha256Hex(bytes);
    }
    testing::WriteFile(catalogFile, catalog.ToJson());
  }

  testing::TempFolder folder_;
};

class ContentUpdateTest : public ::testing::Test {
 protected:
  App& Start() {
    // The old app must be gone before the new one is built on the same data folder. Assigning
    // alone would build the new one first and have both alive for a moment.
    app_.reset();
    AppSettings settings = testing::SettingsIn(data_);
    settings.contentHost = peer_.ContentUrl("");
    settings.caFile = peer_.certificates().caFile.string();
    app_ = std::make_unique<App>(settings, std::make_shared<ManualClock>());
    engine().SetFramesWaitForWorkers(true);
    app_->Start();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(Shown("Title"));
    return *app_;
  }
  Engine& engine() { return app_->engine(); }
  bool Until(const std::function<bool()>& condition) { return testing::StepUntilReal(engine(), condition, 15); }
  bool Shown(const std::string& name) {
    // The scene's name alone is not enough: the transition has to be over as well. It is looked up
    // at each check, so no pointer is kept across a scene change.
    return Until([&] {
      const SceneTransition* t = SceneTransition::InScene(engine());
      return engine().scenes().active().name() == name && t && !t->changing();
    });
  }
  std::string Completion() { return Localize::TextOf(engine(), "addressable_download_complete"); }
  int LevelOneNeeds() { return DataTableManager::InScene(engine())->UserExpTable().GetUserNextExp(1); }

  // The order of these members matters. The server's options read the content folder, so it is
  // built first; the app comes last and is destroyed first, while its server and data folder still
  // exist.
  NewerContent content_;
  testing::TestServer peer_{testing::TestServer::Transport::Https, [this] {
                              localserver::LocalServerOptions options;
                              options.contentFolder = content_.folder();
                              return options;
                            }()};
  testing::TempFolder data_;
  std::unique_ptr<App> app_;
};

TEST_F(ContentUpdateTest, TheDownloadedTablesAreUsedAtOnceAndAfterTheNextStart) {
  Start();
  // The title can be shown before the tables are loaded; until then the level's need reads 0.
  ASSERT_TRUE(Until([&] { return LevelOneNeeds() != 0; }));
  EXPECT_EQ(LevelOneNeeds(), 40) << "the shipped table";
  EXPECT_EQ(Completion(), "ダウンロードが完了しました。");

  SceneTransition::InScene(engine())->To("AssetDownload");
  // Waits until the one dialog has finished its opening animation before tapping it.
  ASSERT_TRUE(Until([&] {
    const UIDialogManager* m = UIDialogManager::InScene(engine());
    return m && m->ActiveDialogCount() == 1 && !m->ActiveDialogs().back()->IsAnimation();
  }));
  ASSERT_NE(InputSystem::Of(engine()).Tap("ConfirmDialogYes").object, nullptr);
  ASSERT_TRUE(Until([&] { return engine().scenes().Find("NextButton") != nullptr; }));
  // The tables load again from the downloaded files, and the shown text follows.
  ASSERT_TRUE(Until([&] { return LevelOneNeeds() == 45; }));
  EXPECT_EQ(Completion(), kNewCompletion);
  const GameObject* window = engine().scenes().Find("WindowText");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Until([&] { return window->GetComponent<Localize>()->shownText() == kNewCompletion; }));

  // A new start ships the old tables and takes the downloaded ones again.
  Start();
  // Start waits for the title alone, so both tables are waited for together here.
  ASSERT_TRUE(Until([&] { return LevelOneNeeds() == 45 && Completion() == kNewCompletion; }));

  // Without the downloaded files the shipped tables are back.
  ASSERT_TRUE(RemoteCatalog::Of(engine()).ClearCache());
  // No new start here: the running app itself goes back from 45 to 40 once the cache is cleared.
  ASSERT_TRUE(Until([&] { return LevelOneNeeds() == 40; }));
  EXPECT_EQ(Completion(), "ダウンロードが完了しました。");
}

}  // namespace
}  // namespace nk
