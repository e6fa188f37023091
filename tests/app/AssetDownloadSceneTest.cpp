/*
 * Runs the whole app against a local HTTPS server and drives the asset download and cache clear
 * scenes through taps, scene changes and engine steps. The server publishes the packed content,
 * and the expected sizes and file names are computed from that same catalog. Start must come
 * before anything that touches the engine; it leaves the app on Title, and FillCache then puts the
 * content in place where a test needs a full cache. The server and the data folder last for the
 * whole test while the app can be replaced, so a second start meets the cache of the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/assets/AssetDownloader.h"
#include "foundation/assets/ByteSize.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/canvas/Text.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"
#include "ui/assets/AssetDownloadManager.h"
#include "ui/assets/CacheClearInitializer.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::TestServer;

const std::filesystem::path kPackedContent = std::filesystem::path(NK_BINARY_DIR) / "content";

localserver::LocalServerOptions ServingThePackedContent() {
  localserver::LocalServerOptions options;
  options.contentFolder = kPackedContent;
  return options;
}

AssetCatalogFile PackedCatalog() {
  return AssetCatalogFile::FromJson(testing::ReadFileText(kPackedContent / AssetCatalogFile::kFileName));
}

// The cache keeps a file by its hash, so files of the same bytes (the accessories that the
// companions share) are fetched once.
std::int64_t DefaultLabelBytes() {
  // The label is tested before the insert, so an entry outside the label never marks a hash as
  // seen. Two labelled entries of 100 bytes with one hash add 100, not 200.
  std::int64_t total = 0;
  std::set<std::string> seen;
  for (const AssetEntry& e : PackedCatalog().entries)
    if (e.HasLabel("default") && seen.insert(e.sha256).second) total += e.size;
  return total;
}

// The last file whose bytes no other entry shares: the download surely fetches it.
std::string UniqueFile() {
  // Counts by hash, not by name, searching from the end of the catalog. If every hash is shared,
  // the last file is returned instead; the catalog must not be empty, because back() needs an
  // entry.
  const AssetCatalogFile catalog = PackedCatalog();
  for (auto it = catalog.entries.rbegin(); it != catalog.entries.rend(); ++it)
    if (std::count_if(catalog.entries.begin(), catalog.entries.end(), [&](const AssetEntry& e) { return e.sha256 == it->sha256; }) == 1)
      return it->file;
  return catalog.entries.back().file;
}

// The app against a local server that publishes the build's packed content, with its data
// (and so its download cache) in a temporary folder. Each Start is a new start of the app
// on the same folder.
class AssetDownloadSceneTest : public ::testing::Test {
 protected:
  AppSettings Settings() const {
    // Every call points at the same folder, which is what carries the cache from one Start to the
    // next. The server's own CA file goes with its HTTPS address so that the client can verify the
    // connection.
    AppSettings settings = testing::SettingsIn(folder_);
    settings.contentHost = peer_.ContentUrl("");
    settings.caFile = peer_.certificates().caFile.string();
    return settings;
  }

  App& Start() {
    // The old app is destroyed before the new one is built, so two apps never work on the folder
    // at once. Engine, scene and manager references taken before this call are dead after it.
    app_.reset();
    app_ = std::make_unique<App>(Settings(), std::make_shared<ManualClock>());
    engine().SetFramesWaitForWorkers(true);
    app_->Start();
    EXPECT_TRUE(SceneShown("Title"));
    return *app_;
  }

  Engine& engine() { return app_->engine(); }
  bool Until(const std::function<bool()>& condition) { return testing::StepUntilReal(engine(), condition, 15); }
  bool SceneShown(const std::string& name) {
    // Waits for the name and for the end of the transition, since the name alone can match while
    // the change is still running. The transition object is looked up on each poll, and a missing
    // one counts as not shown yet.
    return Until([&] {
      const SceneTransition* t = SceneTransition::InScene(engine());
      return engine().scenes().active().name() == name && t && !t->changing();
    });
  }
  std::string CurrentMenu() {
    const MenuManager* m = MenuManager::InScene(engine());
    // Gives an empty name during a transition as well as without a menu, so a wait for a name ends
    // only when the menu has settled.
    return m && m->CurrentMenu() && !m->isTransitioning ? m->CurrentMenu()->gameObject().name() : "";
  }
  // The name of the dialog in front once its opening has ended; "" when none is open.
  std::string FrontDialog() {
    const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
    if (!dialogs) return "";
    const auto open = dialogs->ActiveDialogs();
    // The last active dialog is the front one. While it animates the result is empty even if
    // others lie under it: with CacheClearDialog opening over TitleMenuDialog, neither name is
    // returned.
    return open.empty() || open.back()->IsAnimation() ? "" : open.back()->gameObject().name();
  }
  bool Tap(const std::string& name) { return InputSystem::Of(engine()).Tap(name).object != nullptr; }
  // The title menu's cache clear, once the logos have passed.
  bool OpenCacheClear() {
    // The chain stops at the first step that fails. Success means only that the last button was
    // hit; callers still wait for CacheClearDialog to open.
    return Until([&] { return CurrentMenu() == "Title"; }) && Tap("TitleMenuButton") &&
           Until([&] { return FrontDialog() == "TitleMenuDialog"; }) && Tap("TitleMenuCacheClear");
  }
  void GoTo(const std::string& scene) { SceneTransition::InScene(engine())->To(scene); }

  RemoteCatalog& remote() { return RemoteCatalog::Of(engine()); }
  bool CacheHoldsEveryDefaultFile() {
    const AssetCache cache = remote().cache();
    for (const AssetEntry& e : PackedCatalog().entries)
      if (e.HasLabel("default") && !cache.Holds(e)) return false;
    return true;
  }
  // Not the opposite of CacheHoldsEveryDefaultFile: with a partly filled cache both are false.
  // This one also looks at entries outside the default label.
  bool CacheHoldsNoFile() {
    const AssetCache cache = remote().cache();
    for (const AssetEntry& e : PackedCatalog().entries)
      if (cache.Holds(e)) return false;
    return true;
  }
  // Downloads the content without the scene, as an earlier run would have.
  void FillCache() {
    // Both operations run over engine steps, so each handle is polled until done, and the download
    // begins only after the size check has ended.
    auto size = remote().GetDownloadSizeAsync("default");
    ASSERT_TRUE(Until([&] { return size->isDone(); }));
    auto download = remote().DownloadDependenciesAsync("default");
    ASSERT_TRUE(Until([&] { return download->isDone(); }));
    ASSERT_FALSE(download->failed()) << download->error();
  }
  std::vector<std::string> ContentRequests() {
    // Keeps request order and repeats. The prefix "/content/" is nine characters, so
    // "/content/catalog.json" becomes "catalog.json".
    std::vector<std::string> files;
    for (const auto& r : peer_.server().Requests())
      if (r.path.starts_with("/content/")) files.push_back(r.path.substr(9));
    return files;
  }

  // Members are destroyed in reverse order: the app goes first, while its data folder and its
  // server still exist.
  TestServer peer_{TestServer::Transport::Https, ServingThePackedContent()};
  testing::TempFolder folder_;
  std::unique_ptr<App> app_;
};

TEST_F(AssetDownloadSceneTest, TheHeadlessAppDownloadsTheSampleContentOnceAndASecondStartFindsNothing) {
  const std::size_t files = PackedCatalog().entries.size();
  ASSERT_GT(files, 0u);
  {
    // The block ends the driver's life here, because it is built on the app that the second Start
    // below destroys.
    Start();
    std::ostringstream out;
    HeadlessDriver driver(*app_, out);
    std::istringstream script(
        "goto AssetDownload\nuntil dialog ConfirmDialog\ntap ConfirmDialogYes\nuntil active NextButton\n"
        // A quick download ends while the confirmation and its dim still fade out over the button.
        "wait 1\ntap NextButton\nuntil menu FirstCharacterSelect\nwhere\ncache\nquit\n");
    EXPECT_EQ(driver.Run(script), 0) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("checkComplete " + std::to_string(DefaultLabelBytes())), std::string::npos) << text;
    EXPECT_NE(text.find("onDownloadComplete"), std::string::npos) << text;
    // The character selection is a menu inside the download scene, so the scene name stays
    // AssetDownload.
    EXPECT_NE(text.find("scene: AssetDownload  menu: FirstCharacterSelect"), std::string::npos) << text;
    // This counts the whole catalog and not just the labelled entries, so it also requires that no
    // entry lies outside what the default download brings.
    EXPECT_NE(text.find(fmt::format("{} of {} catalog entries held", files, files)), std::string::npos) << text;
    EXPECT_TRUE(CacheHoldsEveryDefaultFile());
  }

  // Drops the first run's requests, so the list compared at the end belongs to the second start
  // alone.
  peer_.server().ClearRequests();
  Start();
  std::ostringstream out;
  HeadlessDriver driver(*app_, out);
  std::istringstream script("goto AssetDownload\nuntil menu FirstCharacterSelect\ndialogs\nquit\n");
  EXPECT_EQ(driver.Run(script), 0) << out.str();
  const std::string text = out.str();
  // A size above zero is never printed with a leading 0, so this text matches only a check that
  // found nothing to fetch.
  EXPECT_NE(text.find("checkComplete 0"), std::string::npos) << text;
  EXPECT_NE(text.find("dialogs: 0 open"), std::string::npos) << "nothing to confirm: " << text;
  EXPECT_EQ(ContentRequests(), std::vector<std::string>{"catalog.json"}) << "only the catalog is fetched again";
}

TEST_F(AssetDownloadSceneTest, WithNothingToDownloadTheTutorialProgressChoosesTheNextScreen) {
  Start();
  FillCache();
  // The first three values stay in the download scene and open its character selection; from
  // CharacterSelect on, the app goes to Home.
  const std::pair<TutorialProgress, const char*> cases[] = {
      {TutorialProgress::Start, "FirstCharacterSelect"},       {TutorialProgress::InputProfile, "FirstCharacterSelect"},
      {TutorialProgress::FirstScenario, "FirstCharacterSelect"}, {TutorialProgress::CharacterSelect, "Home"},
      {TutorialProgress::HomeTutorial, "Home"},                {TutorialProgress::FirstStart, "Home"},
  };
  for (const auto& [progress, next] : cases) {
    // Set before the scene change, so the value is in place when the download scene picks where to
    // lead.
    RepositoryManager::InScene(engine())->userInformationRepository.progress = progress;
    GoTo("AssetDownload");
    ASSERT_TRUE(SceneShown("AssetDownload")) << static_cast<int>(progress);
    const std::string expected = next;
    // Home is a scene of its own while FirstCharacterSelect is a menu, so the two outcomes need
    // different checks.
    if (expected == "Home") {
      EXPECT_TRUE(SceneShown("Home")) << static_cast<int>(progress);
    } else {
      EXPECT_TRUE(Until([&] { return CurrentMenu() == expected; })) << static_cast<int>(progress);
      EXPECT_EQ(engine().scenes().active().name(), "AssetDownload");
    }
    EXPECT_EQ(FrontDialog(), "") << "no confirmation when nothing is to be downloaded";
  }
}

TEST_F(AssetDownloadSceneTest, TheConfirmationShowsTheSizeAndNoReturnsToTitle) {
  Start();
  GoTo("AssetDownload");
  ASSERT_TRUE(Until([&] { return FrontDialog() == "ConfirmDialog"; }));
  auto* confirm = dynamic_cast<ConfirmDialog*>(UIDialogManager::InScene(engine())->ActiveDialogs().back());
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->message);
  const std::string size = ByteSize(DefaultLabelBytes()).SizeString();
  EXPECT_NE(confirm->message->text().find("（" + size + "）"), std::string::npos) << confirm->message->text();

  ASSERT_TRUE(Tap("ConfirmDialogNo"));
  EXPECT_TRUE(SceneShown("Title"));
  EXPECT_TRUE(CacheHoldsNoFile());
  // The size check needs the catalog, so requests for it are allowed, however many; a request for
  // any other file would mean that a download began without consent.
  for (const std::string& file : ContentRequests()) EXPECT_EQ(file, "catalog.json");
}

TEST_F(AssetDownloadSceneTest, AFailureShowsTheErrorDialogWhoseOkReturnsToTitleAndNeverLeadsOn) {
  struct Case {
    const char* what;
    std::string file;
    // True where the size check succeeds, so the confirmation has to be answered before the fault
    // is met.
    bool confirm;
  };
  // A file with shared bytes could be fetched under another entry's name and miss the fault.
  const std::string someFile = UniqueFile();
  const Case cases[] = {
      {"a failed size check", "catalog.json", false},
      {"a failed download", someFile, true},
  };
  for (const Case& c : cases) {
    // A new capture each round, so the check that no completion was logged is not disturbed by an
    // earlier round.
    LogCapture log;
    Start();
    // The faults of the previous round last until cleared. A catalog.json still dropped in the
    // second round would fail the size check, and the confirmation would never open.
    peer_.server().ClearFaults();
    peer_.server().InjectContentFault(c.file, Fault::Drop(), FaultRepeat::Always);
    GoTo("AssetDownload");
    if (c.confirm) {
      ASSERT_TRUE(Until([&] { return FrontDialog() == "ConfirmDialog"; })) << c.what;
      ASSERT_TRUE(Tap("ConfirmDialogYes")) << c.what;
    }
    ASSERT_TRUE(Until([&] { return FrontDialog() == "NetworkErrorDialog"; })) << c.what << "\n" << log.Text();
    // Gives a wrong follow-up, such as the next menu or the completion button, time to appear
    // before its absence is checked.
    engine().StepSeconds(0.5);
    EXPECT_EQ(FrontDialog(), "NetworkErrorDialog") << c.what << ": nothing follows the error";
    EXPECT_NE(CurrentMenu(), "FirstCharacterSelect") << c.what;
    EXPECT_EQ(engine().scenes().Find("NextButton"), nullptr) << c.what << ": the completion never shows";
    EXPECT_FALSE(log.Contains("onDownloadComplete")) << c.what;
    EXPECT_TRUE(log.Contains("download error")) << c.what;
    // The button says what it does: no retry follows, the message says the title comes.
    const GameObject* ok = engine().scenes().Find("NetworkErrorDialogOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetComponentInChildren<Text>()->text(), "OK") << c.what;
    EXPECT_NE(ok->parent()->FindDescendant("Message")->GetComponent<Text>()->text().find("タイトルに戻ります"),
              std::string::npos)
        << c.what;
    ASSERT_TRUE(Tap("NetworkErrorDialogOK")) << c.what;
    EXPECT_TRUE(SceneShown("Title")) << c.what;
  }
  peer_.server().ClearFaults();
  // Files fetched before the drop may stay in the cache, so the test asks for an incomplete set
  // and not for an empty one.
  EXPECT_FALSE(CacheHoldsEveryDefaultFile()) << "the dropped file never counts as present";
}

TEST_F(AssetDownloadSceneTest, ThePercentageShownNeverPassesAHundred) {
  Start();
  FillCache();  // nothing to confirm: the scene leads on by itself
  GoTo("AssetDownload");
  ASSERT_TRUE(SceneShown("AssetDownload"));
  auto* manager = engine().scenes().active().FindObjectOfType<AssetDownloadManager>();
  ASSERT_NE(manager, nullptr);
  struct Case {
    float progress;
    const char* text;
    float slider;
  };
  // In the first row 0.25 must give 0.5; at that rate 0.75 would give 1.5, and the third row
  // demands 1.0. At 0.125 the label rounds 12.5 up to 13% while the slider keeps the exact value.
  const Case cases[] = {
      {AssetDownloader::Progress(0, 10000000, 0.25f, 10000000), "50%", 0.5f},
      {0.125f, "13%", 0.125f},  // whole percent, half away from zero
      {AssetDownloader::Progress(0, 10000000, 0.75f, 10000000), "100%", 1.0f},
      {1.0f, "100%", 1.0f},
  };
  for (const Case& c : cases) {
    // No engine step comes between this call and the two checks, so the scene's own updates cannot
    // overwrite the values, nor can the scene lead on and take the manager with it.
    manager->UpdateContent(0, 1, 0.25f, c.progress);
    EXPECT_EQ(manager->downloadPercentageText->text(), c.text) << c.progress;
    EXPECT_FLOAT_EQ(manager->downloadPercentageSlider->value(), c.slider) << c.progress;
  }
}

TEST_F(AssetDownloadSceneTest, TheCacheClearFadesTheMusicClearsTheCacheAndReturnsToTitle) {
  Start();
  FillCache();
  SoundManager& sound = *SoundManager::InScene(engine());
  sound.PlayBgm("MERLO_M01");
  ASSERT_TRUE(Until([&] { return sound.IsPlayingBgm(); }));

  // Cancel closes the question and changes nothing (the title menu stays under it).
  ASSERT_TRUE(OpenCacheClear());
  ASSERT_TRUE(Until([&] { return FrontDialog() == "CacheClearDialog"; }));
  ASSERT_TRUE(Tap("CacheClearDialogCancel"));
  // Closed: the title menu is in front again.
  ASSERT_TRUE(Until([&] {
    const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
    return dialogs->FrontDialog() && dialogs->FrontDialog()->gameObject().name() == "TitleMenuDialog";
  }));
  EXPECT_EQ(engine().scenes().active().name(), "Title");
  EXPECT_TRUE(sound.IsPlayingBgm());
  EXPECT_TRUE(CacheHoldsEveryDefaultFile());

  std::vector<std::pair<std::string, bool>> activated;  // scene, the cache still full then
  std::vector<std::string> clipsAtTitle;
  // The state is recorded at the moment of activation, because by the time a wait returns the
  // clearing may already have happened.
  Connection watch = engine().scenes().sceneActivated.Connect(
      [&](const std::string& name) {
        activated.emplace_back(name, CacheHoldsEveryDefaultFile());
        if (name != "Title") return;
        for (const SoundData& data : sound.soundDatas()) clipsAtTitle.push_back(data.Name);
      });
  // Tapped directly and not through OpenCacheClear, since the title menu is still open after the
  // cancel.
  ASSERT_TRUE(Tap("TitleMenuCacheClear"));
  ASSERT_TRUE(Until([&] { return FrontDialog() == "CacheClearDialog"; }));
  ASSERT_TRUE(Tap("CacheClearDialogOK"));
  ASSERT_TRUE(Until([&] { return sound.isFadeOn(); })) << "the music fades out";
  // A quarter of a second outlasts the 0.2 s fade, so the music must have stopped by then.
  engine().StepSeconds(0.25);
  EXPECT_FALSE(sound.IsPlayingBgm()) << "over 0.2 s";
  ASSERT_TRUE(SceneShown("CacheClear"));
  ASSERT_TRUE(SceneShown("Title"));
  ASSERT_EQ(activated.size(), 2u);
  // The cache is still full on entering CacheClear and no longer full on reaching Title, so the
  // clearing lies between the two. False means only that some file is gone, hence the separate
  // check for an empty cache.
  EXPECT_EQ(activated[0], (std::pair<std::string, bool>{"CacheClear", true}));
  EXPECT_EQ(activated[1], (std::pair<std::string, bool>{"Title", false}));
  EXPECT_TRUE(remote().cache().IsEmpty());
  // The clip cache was released: only a voice that still played then (the title's call) is kept.
  for (const std::string& clip : clipsAtTitle) EXPECT_TRUE(clip.starts_with("vo_")) << clip;

  // The next download check finds everything missing again.
  auto size = remote().GetDownloadSizeAsync("default");
  ASSERT_TRUE(Until([&] { return size->isDone(); }));
  EXPECT_EQ(size->bytes(), DefaultLabelBytes());
}

// The clearing says what it did before the title follows; one that could not remove the
// files says so and waits until the user has read it and goes on.
TEST_F(AssetDownloadSceneTest, TheCacheClearSaysWhatItDidOrThatItFailed) {
  Start();
  FillCache();
  // Looks the object up on every call and gives an empty text when it is missing, so it can be
  // polled across scene changes.
  const auto message = [&] {
    GameObject* found = engine().scenes().active().Find("CacheClearMessage");
    const Text* text = found ? found->GetComponentInChildren<Text>() : nullptr;
    return text ? text->text() : std::string();
  };
  const auto goOnShown = [&] {
    GameObject* button = engine().scenes().active().Find("CacheClearGoOn");
    return button && button->activeInHierarchy();
  };
  const std::string cleared = Localize::TextOf(engine(), CacheClearInitializer::kClearedKey);
  const std::string failed = Localize::TextOf(engine(), CacheClearInitializer::kFailedKey);
  // An empty expected text would equal the result for a missing message, and the waits below would
  // pass with nothing on screen.
  ASSERT_FALSE(cleared.empty());
  ASSERT_FALSE(failed.empty());

  GoTo("CacheClear");
  ASSERT_TRUE(SceneShown("CacheClear"));
  ASSERT_TRUE(Until([&] { return message() == cleared; }));
  EXPECT_FALSE(goOnShown());
  EXPECT_TRUE(remote().cache().IsEmpty());
  ASSERT_TRUE(SceneShown("Title")) << "the title follows by itself";

  // A cache folder that cannot be listed (a file in its place) is not cleared.
  const std::filesystem::path folder = remote().cache().folder();
  // The folder has to go first, as a file cannot be created under the name of an existing
  // directory. The stream's own block closes the file before the scene runs.
  std::filesystem::remove_all(folder);
  { std::ofstream(folder) << "not a folder"; }
  GoTo("CacheClear");
  ASSERT_TRUE(SceneShown("CacheClear"));
  ASSERT_TRUE(Until([&] { return message() == failed; }));
  ASSERT_TRUE(Until(goOnShown));
  // Three times the display time is long enough for a result that moves on by itself to have left
  // the scene.
  engine().StepSeconds(CacheClearInitializer::kResultSeconds * 3);
  EXPECT_EQ(engine().scenes().active().name(), "CacheClear") << "the failure stays until the user goes on";
  // Puts a real folder back before going on, so that Title does not start over a cache path that
  // is still a plain file.
  std::filesystem::remove(folder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(Tap("CacheClearGoOn"));
  EXPECT_TRUE(SceneShown("Title"));
}

}  // namespace
}  // namespace nk
