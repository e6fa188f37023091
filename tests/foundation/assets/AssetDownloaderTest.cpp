/*
 * Tests size formatting, the progress arithmetic and then real downloads from a local HTTPS
 * server. In the server tests the fixture fills a content folder, the server offers it, the remote
 * catalog is pointed at the server with a fresh cache folder, and the downloader's size check
 * yields the DownloadAsset that the download takes. Callbacks land in one shared Calls record,
 * which has to be cleared before a second check. Faults are injected just before the step that is
 * meant to fail.
 */
#include "foundation/assets/AssetDownloader.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/assets/ByteSize.h"
#include "foundation/assets/DownloadLabels.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::TestServer;

// A unit is taken when the value in it is above 1, so 1024 stays in bytes and 1025 moves to KB.
// For 1048576 + 1023 the megabyte value is still exactly 1, so kilobytes are used: 1049599 / 1024
// = 1024.999, shown as 1025.0.
TEST(ByteSize, SizeStringTakesTheLargestUnitStrictlyAboveOne) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0Byte"},
      {500, "500Byte"},
      {1024, "1024Byte"},           // exactly 1 KB falls to bytes
      {1025, "1.0 KB"},
      {1536, "1.5 KB"},
      {1126, "1.1 KB"},             // 1.099609375: rounded to one decimal
      {1048576, "1024.0 KB"},       // exactly 1 MB
      {1048576 + 1023, "1025.0 KB"},  // MBd drops the bytes below a whole kilobyte: still 1.0
      {1049600, "1.0 MB"},
      {5000000, "4.8 MB"},
      {1073741824, "1024.0 MB"},    // exactly 1 GB
      {1610612736, "1.5 GB"},
      {5LL * 1073741824 + 53687091, "5.0 GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteSize(bytes).SizeString(), text) << bytes;
  EXPECT_EQ(ByteSize(5000000).MB(), 4);
  EXPECT_EQ(ByteSize(-1536).KB(), -1) << "integer division truncates toward zero";
  EXPECT_EQ((ByteSize(1000) + ByteSize(24)).Byte, 1024);
  EXPECT_EQ((ByteSize(1000) - ByteSize(24)).Byte, 976);
}

// The expected values follow (downloaded + 2 * size * p) / total, with the doubled part cut to
// whole bytes. For 4000, 6000, 0.1 and 10000 that is (4000 + 1200) / 10000 = 0.52. The result is
// not clamped, so p = 0.75 on a single label gives 1.5, and a total of 0 gives 1 instead of
// dividing by zero.
TEST(AssetDownloader, ProgressCountsTheRunningLabelTwice) {
  struct Case {
    std::int64_t downloaded, size;
    float p;
    std::int64_t total;
    float progress;
  };
  const Case cases[] = {
      {0, 10000000, 0.25f, 10000000, 0.5f},
      {0, 10000000, 0.5f, 10000000, 1.0f},
      {0, 10000000, 0.75f, 10000000, 1.5f},
      {0, 10000000, 0.0f, 10000000, 0.0f},
      {4000, 6000, 0.5f, 10000, 1.0f},
      {4000, 6000, 0.1f, 10000, 0.52f},
      {0, 3, 0.1f, 3, 0.0f},  // 0.6 bytes truncate to 0
      {0, 0, 0.0f, 0, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AssetDownloader::Progress(c.downloaded, c.size, c.p, c.total), c.progress)
        << c.downloaded << " " << c.size << " " << c.p;
  // With a single label, the server tests below can expect a total of 1 in each update.
  EXPECT_EQ(Constants::DownloadLabels::Labels.size(), 1u);
  EXPECT_EQ(Constants::DownloadLabels::Labels[0], "default");
}

localserver::LocalServerOptions Serving(const test::TempContent& content) {
  localserver::LocalServerOptions options;
  options.contentFolder = content.folder();
  return options;
}

struct Calls {
  // Stays empty until a check succeeds, which tells a successful check with an empty list from one
  // that failed or has not answered.
  std::optional<DownloadAsset> checked;
  int errors = 0;
  int completions = 0;
  struct Update {
    int completed, total;
    float asset, overall;
  };
  std::vector<Update> updates;
};

class AssetDownloaderServerTest : public ::testing::Test {
 protected:
  AssetDownloaderServerTest() {
    // These two files carry the label "default" and add up to the 255000 bytes the tests expect.
    // The third has another label, so counting it would show as 255100.
    content_.AddBytes("Voice/vo_01_0001", std::vector<std::uint8_t>(250000, 7), {"default"});
    content_.AddBytes("Model/01010101", std::vector<std::uint8_t>(5000, 9), {"default", "model"});
    content_.AddBytes("Other/NotDownloaded", std::vector<std::uint8_t>(100, 1), {"extra"});
    RemoteCatalog::Of(engine_).Configure({peer_.ContentUrl(""), cacheFolder_, peer_.ClientOptions()});
    downloader_ = &engine_.scenes().active().CreateObject("AssetDownloader").AddComponent<AssetDownloader>();
  }

  // Waits for either callback, so a failed check ends the wait too. An ASSERT here leaves just
  // this helper, which is why the tests assert calls_.checked again before they read it.
  void Check() {
    downloader_->DownloadSizeCheck([this](DownloadAsset a) { calls_.checked = std::move(a); },
                                   [this] { calls_.errors += 1; });
    ASSERT_TRUE(testing::StepUntilReal(engine_, [&] { return calls_.checked || calls_.errors > 0; }, 20));
  }

  void Download(DownloadAsset assets) {
    downloader_->DownloadAssets(
        std::move(assets),
        [this](int completed, int total, float asset, float overall) {
          calls_.updates.push_back({completed, total, asset, overall});
        },
        [this] { calls_.completions += 1; }, [this] { calls_.errors += 1; });
    ASSERT_TRUE(testing::StepUntilReal(engine_, [&] { return calls_.completions + calls_.errors > 0; }, 20));
    engine_.StepSeconds(0.1);  // nothing more may come
  }

  test::TempContent content_;
  // Serving() reads content_ while the members are being initialized, so content_ must stay
  // declared above. Members are destroyed in reverse order, so the engine goes before the server
  // and the folders it uses.
  TestServer peer_{TestServer::Transport::Https, Serving(content_)};
  testing::TempFolder temp_;
  std::filesystem::path cacheFolder_ = temp_.path() / "AssetCache";
  Engine engine_;
  AssetDownloader* downloader_ = nullptr;
  Calls calls_;
};

TEST_F(AssetDownloaderServerTest, ChecksDownloadsAndThenFindsNothing) {
  LogCapture log;
  Check();
  ASSERT_TRUE(calls_.checked);
  EXPECT_EQ(calls_.errors, 0);
  ASSERT_EQ(calls_.checked->assetDatas.size(), 1u);
  EXPECT_EQ(calls_.checked->assetDatas[0].label, "default");
  EXPECT_EQ(calls_.checked->TotalSize().Byte, 255000);
  EXPECT_TRUE(log.Contains("default : 255000")) << log.Text();

  Download(*calls_.checked);
  EXPECT_EQ(calls_.errors, 0);
  EXPECT_EQ(calls_.completions, 1);
  ASSERT_GE(calls_.updates.size(), 3u);
  const auto& last = calls_.updates.back();
  EXPECT_EQ(last.completed, 1);
  EXPECT_EQ(last.total, 1);
  EXPECT_EQ(last.asset, 1.0f);
  EXPECT_EQ(last.overall, 1.0f);
  // The final updates are left out because the last one reports 1 of 1 and an overall of exactly
  // 1, while the doubled formula can go past 1 before that. Writing i + 2 on the left avoids an
  // unsigned wrap for short lists.
  for (std::size_t i = 0; i + 2 < calls_.updates.size(); ++i) {
    EXPECT_EQ(calls_.updates[i].completed, 0);
    EXPECT_EQ(calls_.updates[i].total, 1);
    EXPECT_FLOAT_EQ(calls_.updates[i].overall, AssetDownloader::Progress(0, 255000, calls_.updates[i].asset, 255000));
  }

  // Without this reset the first check's result would end the wait in Check() at once.
  calls_ = {};
  Check();
  ASSERT_TRUE(calls_.checked);
  EXPECT_TRUE(calls_.checked->assetDatas.empty()) << "a label of 0 bytes is not listed";
  EXPECT_EQ(calls_.checked->TotalSize().Byte, 0);
}

TEST_F(AssetDownloaderServerTest, AFailedCheckReportsTheErrorAndNeverTheCompletion) {
  LogCapture log;
  peer_.server().InjectContentFault("catalog.json", Fault::Code(0, 503));
  Check();
  engine_.StepSeconds(0.1);
  EXPECT_EQ(calls_.errors, 1);
  EXPECT_FALSE(calls_.checked) << "a failed check is not an empty list";
  EXPECT_TRUE(log.Contains("default : ")) << log.Text();
}

TEST_F(AssetDownloaderServerTest, AFailedDownloadReportsTheErrorAndNeverTheCompletion) {
  LogCapture log;
  Check();
  ASSERT_TRUE(calls_.checked);
  const std::string voice = content_.PathOf("Voice/vo_01_0001").lexically_relative(content_.folder()).generic_string();
  // Injected after the check, so the catalog still loads and just the file transfer fails. The
  // fault repeats, so asking for the file again cannot turn the failure into a success.
  peer_.server().InjectContentFault(voice, Fault::Drop(), FaultRepeat::Always);
  Download(*calls_.checked);
  EXPECT_EQ(calls_.errors, 1);
  EXPECT_EQ(calls_.completions, 0);
  EXPECT_TRUE(log.Contains("default : failed to download")) << log.Text();
  for (const auto& u : calls_.updates) EXPECT_LT(u.completed, u.total) << "the label never reads as done";
}

}  // namespace
}  // namespace nk
