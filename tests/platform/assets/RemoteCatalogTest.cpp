/*
 * Checks the download of published content into a cache folder, against a local HTTPS server that
 * can be told to misbehave. A size check fetches the catalog and adds up what the cache lacks; a
 * download then fetches those files, and AssetCatalog loads read them from the cache. Operations
 * end while the engine is stepped, so the helpers start one and step until it is done. Tests
 * change the host's files or inject a fault in between, and often run another size check
 * afterwards, since it shows what the cache still counts as missing.
 */
#include "platform/assets/RemoteCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetCatalog.h"
#include "platform/core/Log.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::ReadFileText;
using testing::TestServer;

// The content is fixed by size and seed: byte i is (i * 13 + seed) mod 256, so with seed 2 byte 20
// is 262 - 256 = 6. Equal arguments give equal files and equal hashes; seeds 1 and 9 differ in
// every byte, which lets a test tell two versions of one size apart.
std::vector<std::uint8_t> Bytes(std::size_t size, int seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 13 + static_cast<std::size_t>(seed)) & 0xff);
  return bytes;
}


localserver::LocalServerOptions Serving(const test::TempContent& content) {
  localserver::LocalServerOptions options;
  options.contentFolder = content.folder();
  return options;
}

// The content host's files: a large voice file, two models, one of them shared by two
// addresses, and a file under another label.
class RemoteCatalogTest : public ::testing::Test {
 protected:
  RemoteCatalogTest() {
    // These sizes are the ground for the numbers in the tests: the voice's 300000 and one model's
    // 4000 give 304000 for the label default.
    content_.AddBytes("Voice/vo_01_0001", Bytes(300000, 1), {"default"});
    content_.AddBytes("Model/01010101", Bytes(4000, 2), {"default"});
    content_.AddBytes("Model/01010102", Bytes(4000, 2), {"default"});  // the same bytes
    content_.AddBytes("Extra/Other", Bytes(999, 3), {"extra"});
    remote().Configure({peer_.server().Origin() + "/content/", cacheFolder_, peer_.ClientOptions()});
  }

  RemoteCatalog& remote() { return RemoteCatalog::Of(engine_); }

  // The assert leaves only this helper, not the test, so on a timeout the caller goes on with an
  // unfinished operation.
  void Await(const std::shared_ptr<AssetOperation>& op) {
    ASSERT_TRUE(testing::StepUntilReal(engine_, [&] { return op->isDone(); }, 20)) << op->name();
  }

  // Also serves to bring in the host's catalog: a download that follows uses the one from the last
  // size check.
  std::int64_t SizeOf(const std::string& label) {
    auto op = remote().GetDownloadSizeAsync(label);
    Await(op);
    EXPECT_FALSE(op->failed()) << op->error();
    return op->bytes();
  }

  // Success is left to the caller to check, since several tests want the failure. Progress is
  // noted before isDone is asked, so the final value is caught as well; repeated values are
  // dropped.
  std::shared_ptr<AssetOperation> Download(const std::string& label, std::vector<float>* percents = nullptr) {
    auto op = remote().DownloadDependenciesAsync(label);
    EXPECT_TRUE(testing::StepUntilReal(engine_, [&] {
      if (percents && (percents->empty() || percents->back() != op->percentComplete()))
        percents->push_back(op->percentComplete());
      return op->isDone();
    }, 20));
    return op;
  }

  // Gives each request below /content/ as its path without those 9 characters, with the Range
  // header after a space when there is one, as in "file bytes=1000-". A full request is then
  // exactly the path, while a resumed one starts with the path and " bytes=".
  std::vector<std::string> ContentRequests() {
    std::vector<std::string> seen;
    for (const auto& r : peer_.server().Requests()) {
      if (!r.path.starts_with("/content/")) continue;
      seen.push_back(r.path.substr(9) + (r.Header("Range") ? " " + *r.Header("Range") : ""));
    }
    return seen;
  }

  // The order counts: peer_ serves the folder of content_, cacheFolder_ lies in temp_, and
  // engine_, built last, is destroyed first, while the server and both folders still exist.
  test::TempContent content_;
  TestServer peer_{TestServer::Transport::Https, Serving(content_)};
  testing::TempFolder temp_;
  std::filesystem::path cacheFolder_ = temp_.path() / "AssetCache";
  Engine engine_;
};

TEST_F(RemoteCatalogTest, DownloadsWhatTheCacheLacksAndThenFindsNothingToDownload) {
  EXPECT_EQ(SizeOf("default"), 304000) << "a file shared by two addresses counts once";
  EXPECT_EQ(SizeOf("extra"), 999);
  EXPECT_EQ(SizeOf("none"), 0);

  std::vector<float> percents;
  auto op = Download("default", &percents);
  ASSERT_EQ(op->status(), AssetOperationStatus::Succeeded) << op->error();
  EXPECT_EQ(op->bytes(), 304000);
  ASSERT_GE(percents.size(), 2u);
  for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
  EXPECT_EQ(percents.back(), 1.0f);

  EXPECT_EQ(SizeOf("default"), 0);
  EXPECT_EQ(SizeOf("extra"), 999) << "another label is not downloaded with it";
  const AssetCatalogFile& published = *remote().published();
  for (const AssetEntry& e : published.entries) {
    if (!e.HasLabel("default")) continue;
    EXPECT_TRUE(remote().cache().Holds(e)) << e.address;
    EXPECT_EQ(ReadFileText(remote().cache().PathOf(e)), ReadFileText(content_.folder() / e.file)) << e.address;
  }

  // Loads by address now read the downloaded files, not the app's own folder.
  auto& catalog = AssetCatalog::Of(engine_);
  // The folder given here holds none of the files, so a load that succeeds must have read the
  // cache.
  catalog.Set(published, peer_.folder() / "no-local-files");
  auto load = catalog.LoadAsync("Voice/vo_01_0001");
  ASSERT_TRUE(testing::StepUntil(engine_, [&] { return load->isDone(); }, 10));
  ASSERT_EQ(load->status(), AssetLoadStatus::Succeeded) << load->error();
  EXPECT_EQ(load->bytes(), Bytes(300000, 1));

  // A second download has nothing to fetch but the catalog.
  peer_.server().ClearRequests();
  auto again = Download("default");
  EXPECT_EQ(again->status(), AssetOperationStatus::Succeeded);
  EXPECT_TRUE(ContentRequests().empty()) << "the catalog of the last size check is used";
}

TEST_F(RemoteCatalogTest, AnInterruptedFileResumesAndABrokenOneNeverCountsAsPresent) {
  LogCapture log;
  const std::string voice = content_.PathOf("Voice/vo_01_0001").lexically_relative(content_.folder()).generic_string();
  EXPECT_EQ(SizeOf("default"), 304000);

  // Dropped once midway: the same download resumes the part and ends well.
  peer_.server().InjectContentFault(voice, Fault::Drop());
  peer_.server().ClearRequests();
  auto resumed = Download("default");
  ASSERT_EQ(resumed->status(), AssetOperationStatus::Succeeded) << resumed->error();
  const auto seen = ContentRequests();
  ASSERT_GE(seen.size(), 2u);
  // Exactly one ranged request: the fault struck once, and the retry asked for the rest instead of
  // starting over.
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [&](const std::string& s) { return s.starts_with(voice + " bytes="); }), 1)
      << ::testing::PrintToString(seen);
  EXPECT_TRUE(log.Contains("trying again")) << log.Text();
  EXPECT_EQ(SizeOf("default"), 0);

  // Dropped every time: the download fails, and the file is still missing.
  ASSERT_TRUE(remote().ClearCache());
  EXPECT_EQ(SizeOf("default"), 304000);
  peer_.server().InjectContentFault(voice, Fault::Drop(), FaultRepeat::Always);
  auto broken = Download("default");
  EXPECT_EQ(broken->status(), AssetOperationStatus::Failed);
  EXPECT_NE(broken->error().find(voice), std::string::npos) << broken->error();
  bool hasPart = false;
  for (const auto& item : std::filesystem::directory_iterator(cacheFolder_))
    hasPart = hasPart || item.path().extension() == ".part";
  EXPECT_TRUE(hasPart) << "the bytes so far are kept for a resume";
  // Both files are still owed in full, 300000 + 4000; the bytes in the part are not taken off.
  EXPECT_EQ(SizeOf("default"), 304000) << "a part never counts as present";

  // Once the host behaves, the next download continues from the part.
  peer_.server().ClearFaults();
  peer_.server().ClearRequests();
  auto healed = Download("default");
  ASSERT_EQ(healed->status(), AssetOperationStatus::Succeeded) << healed->error();
  EXPECT_EQ(SizeOf("default"), 0);
  const auto last = ContentRequests();
  EXPECT_TRUE(std::any_of(last.begin(), last.end(), [&](const std::string& s) { return s.starts_with(voice + " bytes="); }))
      << ::testing::PrintToString(last);
}

TEST_F(RemoteCatalogTest, DamagedFilesOnTheHostFailAndLeaveNothingInTheCache) {
  EXPECT_EQ(SizeOf("default"), 304000);
  // Same size, other bytes: only the hash tells.
  std::ofstream(content_.PathOf("Model/01010101"), std::ios::binary | std::ios::trunc)
      << std::string(4000, 'x');
  auto op = Download("default");
  EXPECT_EQ(op->status(), AssetOperationStatus::Failed);
  EXPECT_NE(op->error().find("SHA-256"), std::string::npos) << op->error();
  // A part with the wrong hash is deleted, unlike one from a dropped connection, since adding more
  // bytes to it could never give the right file.
  for (const auto& item : std::filesystem::recursive_directory_iterator(cacheFolder_))
    EXPECT_EQ(item.path().filename().string().find(".part"), std::string::npos) << item.path();
  // Only the model is owed: the voice, fetched in the same failed download, stays in the cache.
  EXPECT_EQ(SizeOf("default"), 4000);
}

TEST_F(RemoteCatalogTest, APublishedCatalogThatCouldReachOutsideTheCacheIsRefused) {
  const std::string hash(64, 'a');
  // Builds an entry that is sound apart from the one value under test, so a refusal can only come
  // from that value.
  auto entry = [](const std::string& address, const std::string& file, const std::string& sha) {
    return R"({"address":")" + address + R"(","file":")" + file + R"(","labels":["default"],"size":3,"sha256":")" +
           sha + R"("})";
  };
  struct Case {
    const char* what;
    std::string entry;
  };
  // The hash that is a path has 6 + 58 = 64 characters, so a check of the length alone would let
  // it through. The one in capitals is hexadecimal too, but only lower case is accepted.
  const Case cases[] = {
      {"an address leaving the folder", entry("../../outside", "a.bytes", hash)},
      {"an absolute address", entry("/etc/outside", "a.bytes", hash)},
      {"a file leaving the folder", entry("Master/A", "../outside", hash)},
      {"a hash that is a path", entry("Master/A", "a.bytes", "../../" + std::string(58, 'a'))},
      {"a hash in capitals", entry("Master/A", "a.bytes", std::string(64, 'A'))},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of the statement, so the server finds the full
    // catalog when the check asks for it.
    std::ofstream(content_.folder() / "catalog.json", std::ios::trunc)
        << R"({"version":1,"entries":[)" << c.entry << "]}";
    auto size = remote().GetDownloadSizeAsync("default");
    Await(size);
    EXPECT_TRUE(size->failed()) << c.what;
    EXPECT_NE(size->error().find("refused"), std::string::npos) << c.what << ": " << size->error();
    // The download is tried even after the failed check, as it must not go ahead with a catalog
    // that was refused.
    auto download = remote().DownloadDependenciesAsync("default");
    Await(download);
    EXPECT_TRUE(download->failed()) << c.what;
  }
  for (const auto& item : std::filesystem::directory_iterator(cacheFolder_))
    ADD_FAILURE() << "a refused catalog is not kept: " << item.path();
  EXPECT_FALSE(std::filesystem::exists(cacheFolder_.parent_path() / "outside"));
}

TEST_F(RemoteCatalogTest, SizesBeyondTheBoundOrOverflowingTheirSumAreRefused) {
  // Each size is over the limit by itself; together they make 10^19, which wraps to
  // -8446744073709551616 in a signed 64-bit sum. A negative total could pass for nothing to
  // download.
  const std::string entries =
      R"({"address":"A","file":"a.bytes","labels":["default"],"size":5000000000000000000,"sha256":")" +
      std::string(64, 'a') + R"("},{"address":"B","file":"b.bytes","labels":["default"],"size":5000000000000000000,"sha256":")" +
      std::string(64, 'b') + R"("})";
  std::ofstream(content_.folder() / "catalog.json", std::ios::trunc) << R"({"version":1,"entries":[)" << entries << "]}";
  auto size = remote().GetDownloadSizeAsync("default");
  Await(size);
  ASSERT_TRUE(size->failed()) << "not a download silently skipped: " << size->bytes();
  EXPECT_NE(size->error().find("refused"), std::string::npos) << size->error();
  EXPECT_NE(size->error().find("the size is not from 0 to"), std::string::npos) << size->error();
}

TEST_F(RemoteCatalogTest, AFileDamagedInTheCacheIsDroppedAtItsLoadAndDownloadedAgain) {
  EXPECT_EQ(SizeOf("default"), 304000);
  ASSERT_EQ(Download("default")->status(), AssetOperationStatus::Succeeded);
  // A copy, not a reference: the iterator found below points into it and must stay valid whatever
  // later size checks do to the published catalog.
  const AssetCatalogFile published = *remote().published();
  const auto voice = std::find_if(published.entries.begin(), published.entries.end(),
                                  [](const AssetEntry& e) { return e.address == "Voice/vo_01_0001"; });
  ASSERT_NE(voice, published.entries.end());
  const std::filesystem::path cached = remote().cache().PathOf(*voice);
  // One flipped byte: the size still matches, only the hash tells.
  {
    // Opened for reading and writing, so the file is not truncated. Byte 1234 was (1234 * 13 + 1)
    // mod 256 = 171, so writing 0x7f, which is 127, changes it. The block closes the file before
    // it is used.
    std::fstream file(cached, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(1234);
    file.put('\x7f');
  }
  // Holds does not notice the changed byte, so the damage goes unseen until a load reads the file.
  ASSERT_TRUE(remote().cache().Holds(*voice));

  auto& catalog = AssetCatalog::Of(engine_);
  catalog.Set(published, peer_.folder() / "no-local-files");
  auto load = [&] {
    auto op = catalog.LoadAsync("Voice/vo_01_0001");
    EXPECT_TRUE(testing::StepUntil(engine_, [&] { return op->isDone(); }, 10));
    return op;
  };
  LogCapture log;
  auto damaged = load();
  EXPECT_EQ(damaged->status(), AssetLoadStatus::Failed);
  EXPECT_NE(damaged->error().find("damaged"), std::string::npos) << damaged->error();
  EXPECT_TRUE(log.Contains("dropped")) << log.Text();
  EXPECT_FALSE(std::filesystem::exists(cached));

  EXPECT_EQ(SizeOf("default"), 300000) << "the next size check asks for it again";
  ASSERT_EQ(Download("default")->status(), AssetOperationStatus::Succeeded);
  auto healed = load();
  ASSERT_EQ(healed->status(), AssetLoadStatus::Succeeded) << healed->error();
  EXPECT_EQ(healed->bytes(), Bytes(300000, 1));

  // With the app's own copy of the file in its folder, the load goes on from that one.
  catalog.Set(published, content_.folder());
  {
    std::fstream file(cached, std::ios::binary | std::ios::in | std::ios::out);
    file.put('\x7f');
  }
  auto fallback = load();
  ASSERT_EQ(fallback->status(), AssetLoadStatus::Succeeded) << fallback->error();
  EXPECT_EQ(fallback->bytes(), Bytes(300000, 1));
  // The load succeeded from the other folder, yet the damaged copy in the cache is removed all the
  // same.
  EXPECT_FALSE(std::filesystem::exists(cached));
}

TEST_F(RemoteCatalogTest, AHostThatFailsOrNoHostFailsTheSizeCheck) {
  struct Case {
    const char* what;
    Fault fault;
  };
  // The error page comes with status 200, so the body has to be checked as well as the status. The
  // endless catalog must be cut off by the client, as the host never finishes it.
  const Case cases[] = {
      {"a server error", Fault::Code(0, 500)},
      {"a dropped connection", Fault::Drop()},
      {"an error page", Fault::NonJson("", 200)},
      {"a catalog that never ends", Fault::Endless()},
  };
  for (const Case& c : cases) {
    peer_.server().InjectContentFault("catalog.json", c.fault);
    auto size = remote().GetDownloadSizeAsync("default");
    Await(size);
    EXPECT_TRUE(size->failed()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(cacheFolder_ / "catalog.json")) << c.what << ": nothing of it is kept";
  }
  std::filesystem::remove(content_.folder() / "catalog.json");
  auto missing = remote().GetDownloadSizeAsync("default");
  Await(missing);
  EXPECT_TRUE(missing->failed());

  remote().Configure({"", cacheFolder_, peer_.ClientOptions()});
  auto none = remote().GetDownloadSizeAsync("default");
  EXPECT_FALSE(none->isDone()) << "answers in a later frame";
  Await(none);
  EXPECT_TRUE(none->failed());
}

TEST_F(RemoteCatalogTest, ACatalogLongerThanItsBoundIsRefusedAndNotKept) {
  // White space after the value is valid JSON, so the padded copy can be refused for its length
  // alone.
  const std::string published = ReadFileText(content_.folder() / "catalog.json");
  // The same catalog, padded past the bound with white space.
  std::ofstream(content_.folder() / "catalog.json", std::ios::trunc) << published << std::string(8192, ' ');
  RemoteCatalogOptions bounded{peer_.server().Origin() + "/content", cacheFolder_, peer_.ClientOptions()};
  bounded.maxCatalogBytes = 4096;
  remote().Configure(bounded);
  auto refused = remote().GetDownloadSizeAsync("default");
  Await(refused);
  ASSERT_TRUE(refused->failed());
  EXPECT_NE(refused->error().find("longer than the 4096 bytes allowed"), std::string::npos) << refused->error();
  EXPECT_TRUE(remote().cache().IsEmpty()) << "nothing of it is kept";

  // The same padded file passes under the larger bound, which shows that the refusal left nothing
  // behind to block a later check.
  bounded.maxCatalogBytes = 16384;
  remote().Configure(bounded);
  EXPECT_EQ(SizeOf("default"), 304000);
}

TEST_F(RemoteCatalogTest, ClearingTheCacheEmptiesItAndEndsADownloadUnderWay) {
  EXPECT_EQ(SizeOf("default"), 304000);
  ASSERT_EQ(Download("default")->status(), AssetOperationStatus::Succeeded);
  EXPECT_FALSE(remote().cache().IsEmpty());
  ASSERT_TRUE(remote().ClearCache());
  EXPECT_TRUE(remote().cache().IsEmpty());
  EXPECT_TRUE(std::filesystem::is_directory(cacheFolder_));
  EXPECT_EQ(SizeOf("default"), 304000);

  const std::string voice = content_.PathOf("Voice/vo_01_0001").lexically_relative(content_.folder()).generic_string();
  peer_.server().InjectContentFault(voice, Fault::Hang());
  auto running = remote().DownloadDependenciesAsync("default");
  // Waiting until the server has seen the request puts the clear in the middle of a transfer. The
  // match is exact, so a ranged request would not count.
  ASSERT_TRUE(testing::StepUntilReal(engine_, [&] {
    const auto seen = ContentRequests();
    return std::find(seen.begin(), seen.end(), voice) != seen.end();
  }, 10));
  ASSERT_TRUE(remote().ClearCache());
  // The hung reply is let go before the wait, yet the download must end as cleared and not carry
  // on to success.
  peer_.server().ReleaseHangs();
  Await(running);
  EXPECT_TRUE(running->failed());
  EXPECT_NE(running->error().find("cleared"), std::string::npos) << running->error();
}

TEST_F(RemoteCatalogTest, AWholeDownloadReplacesTheShippedFilesItUpdatesNowAndAtTheNextStart) {
  // The app ships an older voice and the same first model; the host adds a second model.
  test::TempContent shipped;
  // The voice has the host's size but seed 9 in place of 1, so it differs only by its bytes.
  // Model/01010102 is not shipped at all.
  shipped.AddBytes("Voice/vo_01_0001", Bytes(300000, 9), {"default"});
  shipped.AddBytes("Model/01010101", Bytes(4000, 2), {"default"});
  auto startApp = [&](Engine& engine) {
    shipped.Install(engine);
    RemoteCatalog::Of(engine).Configure({peer_.server().Origin() + "/content/", cacheFolder_, peer_.ClientOptions()});
  };
  // A failed load gives an empty vector, which cannot equal any content expected below.
  auto read = [](Engine& engine, const std::string& address) {
    auto load = AssetCatalog::Of(engine).LoadAsync(address);
    EXPECT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 10));
    return load->status() == AssetLoadStatus::Succeeded ? load->bytes() : std::vector<std::uint8_t>{};
  };
  startApp(engine_);
  std::vector<std::vector<std::string>> told;
  Connection watch = AssetCatalog::Of(engine_).replaced.Connect(
      [&](const std::vector<std::string>& addresses) { told.push_back(addresses); });

  // A download that breaks off changes nothing: the files it did finish wait in the cache.
  const std::string voice = content_.PathOf("Voice/vo_01_0001").lexically_relative(content_.folder()).generic_string();
  peer_.server().InjectContentFault(voice, Fault::Drop(), FaultRepeat::Always);
  EXPECT_TRUE(Download("default")->failed());
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(read(engine_, "Voice/vo_01_0001"), Bytes(300000, 9));

  peer_.server().ClearFaults();
  ASSERT_EQ(Download("default")->status(), AssetOperationStatus::Succeeded);
  ASSERT_EQ(told.size(), 1u);
  // The voice changed and Model/01010102 is new to the app. The latter is named although its bytes
  // equal those of the first model: what counts is the address.
  EXPECT_EQ(told[0], (std::vector<std::string>{"Voice/vo_01_0001", "Model/01010102"}))
      << "the model that did not change is not named";
  EXPECT_EQ(read(engine_, "Voice/vo_01_0001"), Bytes(300000, 1));
  EXPECT_EQ(read(engine_, "Model/01010102"), Bytes(4000, 2));
  EXPECT_EQ(SizeOf("default"), 0);
  EXPECT_EQ(told.size(), 1u) << "nothing changes again";

  // The next start ships the old files again and takes the kept catalog's.
  {
    // A second engine over the same cache folder plays the next start. No download is run here:
    // AdoptKeptCatalog works from what the first engine left in the cache, and the test steps
    // until the signal names the addresses.
    Engine next;
    startApp(next);
    std::vector<std::string> named;
    Connection nextWatch = AssetCatalog::Of(next).replaced.Connect(
        [&](const std::vector<std::string>& addresses) { named = addresses; });
    RemoteCatalog::Of(next).AdoptKeptCatalog({"default"});
    ASSERT_TRUE(testing::StepUntilReal(next, [&] { return !named.empty(); }, 10));
    EXPECT_EQ(named, (std::vector<std::string>{"Voice/vo_01_0001", "Model/01010102"}));
    EXPECT_EQ(read(next, "Voice/vo_01_0001"), Bytes(300000, 1));
  }

  // Without the downloads the shipped files are back.
  ASSERT_TRUE(remote().ClearCache());
  // Told without a step in between: ClearCache itself goes back to the shipped catalog and names
  // the same two addresses.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], (std::vector<std::string>{"Voice/vo_01_0001", "Model/01010102"}));
  EXPECT_EQ(read(engine_, "Voice/vo_01_0001"), Bytes(300000, 9));
  EXPECT_FALSE(AssetCatalog::Of(engine_).Exists("Model/01010102"));
}

}  // namespace
}  // namespace nk
