/*
 * Runs HttpClient downloads end to end against a local test server that can be told to misbehave.
 * A test usually publishes bytes, may inject a fault for that path, builds a request whose target
 * lies in a cache folder, and hands it to DownloadAndWait. It then compares the reported outcome
 * with what is on disk (the finished file and its part file) and, where it matters, with the
 * requests the server saw. Files stay in place between the downloads of one test, which is how
 * resuming gets tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::DownloadAndWait;
using testing::DownloadProgressCall;
using testing::ReadFileText;
using testing::TestServer;


// Bytes that differ at every position of a short period, so a misplaced range shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // 7 shares no factor with 256, so the first term takes 256 steps to repeat, and i / 251 shifts
  // the later stretches. Byte 0 is 0 while byte 256 is (1792 + 1) & 0xff = 1, so data displaced by
  // exactly 256 bytes still differs.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

std::string HashOf(const std::string& bytes) { return crypto::Sha256Hex(crypto::AsBytes(bytes)); }

class HttpDownloadTest : public ::testing::Test {
 protected:
  // Size and hash come from the bytes passed in, not from what the server holds, so a test can ask
  // for a file the server lacks, or change a field afterwards to make the check fail.
  HttpDownloadRequest Request(const std::string& file, const std::string& bytes) {
    HttpDownloadRequest request;
    request.url = peer_.ContentUrl(file);
    request.file = peer_.folder() / "cache" / file;
    request.expectedSize = static_cast<std::int64_t>(bytes.size());
    request.expectedSha256 = HashOf(bytes);
    return request;
  }

  // A request without a Range header is listed as an empty string, so one whole fetch gives a list
  // with one empty entry, while no fetch at all gives an empty list.
  std::vector<std::string> RangesAsked() {
    std::vector<std::string> ranges;
    for (const auto& r : peer_.server().Requests())
      if (r.path.starts_with("/content/")) ranges.push_back(r.Header("Range") ? *r.Header("Range") : "");
    return ranges;
  }

  // The order matters: client_ is built from engine_ and from the options of peer_, so both stand
  // above it. Destruction runs in reverse, so the client goes first.
  TestServer peer_;
  Engine engine_;
  HttpClient client_{engine_, peer_.ClientOptions()};
};

TEST_F(HttpDownloadTest, AWholeFileArrivesCheckedWithItsProgressAndNoPartLeft) {
  // The 17 extra bytes keep the length from being a multiple of a power-of-two buffer, so a lost
  // tail would show.
  const std::string bytes = Pattern(3 * 1024 * 1024 + 17);
  peer_.WriteContent("voice/vo_01_0001.bytes", bytes);
  const HttpDownloadRequest request = Request("voice/vo_01_0001.bytes", bytes);
  std::vector<DownloadProgressCall> progress;
  const HttpDownloadResult result = DownloadAndWait(engine_, client_, request, &progress);

  ASSERT_EQ(result.outcome, DownloadOutcome::Complete) << result.http.errorText;
  EXPECT_EQ(result.http.status, 200);
  EXPECT_EQ(result.size, static_cast<std::int64_t>(bytes.size()));
  EXPECT_FALSE(result.resumed);
  EXPECT_EQ(ReadFileText(request.file), bytes);
  EXPECT_FALSE(std::filesystem::exists(request.PartFile()));
  // With no progress calls the loop below would pass without checking anything.
  ASSERT_FALSE(progress.empty());
  for (std::size_t i = 0; i < progress.size(); ++i) {
    EXPECT_EQ(progress[i].total, static_cast<std::int64_t>(bytes.size()));
    EXPECT_LE(progress[i].received, progress[i].total);
    if (i > 0) EXPECT_GE(progress[i].received, progress[i - 1].received);
  }
  // Exactly one content request, without a range: nothing was fetched twice or in pieces.
  EXPECT_EQ(RangesAsked(), std::vector<std::string>{""});
}

TEST_F(HttpDownloadTest, ADroppedConnectionKeepsThePartAndTheNextAttemptResumesIt) {
  const std::string bytes = Pattern(200000);
  peer_.WriteContent("model/01010101.bytes", bytes);
  const HttpDownloadRequest request = Request("model/01010101.bytes", bytes);

  // Injected without FaultRepeat::Always, so the second attempt below gets a normal reply.
  peer_.server().InjectContentFault("model/01010101.bytes", Fault::Drop());
  const HttpDownloadResult dropped = DownloadAndWait(engine_, client_, request);
  EXPECT_EQ(dropped.outcome, DownloadOutcome::TransportFailed);
  EXPECT_EQ(dropped.http.error, TransportError::ConnectionFailed) << dropped.http.errorText;
  EXPECT_FALSE(std::filesystem::exists(request.file)) << "a broken transfer never leaves the file";
  ASSERT_TRUE(std::filesystem::exists(request.PartFile()));
  // Read before the second attempt, which removes the part. Both bounds matter: an empty part
  // leaves nothing to resume, and a part as long as the file would be checked without a request.
  const auto kept = std::filesystem::file_size(request.PartFile());
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, bytes.size());

  const HttpDownloadResult resumed = DownloadAndWait(engine_, client_, request);
  ASSERT_EQ(resumed.outcome, DownloadOutcome::Complete) << resumed.http.errorText;
  EXPECT_TRUE(resumed.resumed);
  EXPECT_EQ(resumed.http.status, 206);
  EXPECT_EQ(ReadFileText(request.file), bytes);
  EXPECT_FALSE(std::filesystem::exists(request.PartFile()));
  // The second request starts at the first missing byte and has no end. With 65536 bytes kept,
  // offsets 0 to 65535 are on disk and the header reads bytes=65536-.
  EXPECT_EQ(RangesAsked(), (std::vector<std::string>{"", "bytes=" + std::to_string(kept) + "-"}));
}

TEST_F(HttpDownloadTest, BytesThatAreNotTheExpectedOnesAreThrownAway) {
  const std::string bytes = Pattern(5000);
  peer_.WriteContent("a.bytes", bytes);
  struct Case {
    const char* what;
    std::int64_t size;
    std::string hash;
  };
  // The server sends 5000 bytes. The first case has the right length and a wrong hash; the other
  // two expect 4999 and 5001 bytes.
  const Case cases[] = {
      {"another hash", static_cast<std::int64_t>(bytes.size()), HashOf("other")},
      {"shorter than the reply", static_cast<std::int64_t>(bytes.size()) - 1, ""},
      {"longer than the reply", static_cast<std::int64_t>(bytes.size()) + 1, ""},
  };
  for (const Case& c : cases) {
    HttpDownloadRequest request = Request("a.bytes", bytes);
    request.expectedSize = c.size;
    request.expectedSha256 = c.hash;
    const HttpDownloadResult result = DownloadAndWait(engine_, client_, request);
    EXPECT_EQ(result.outcome, DownloadOutcome::Corrupt) << c.what << ": " << result.http.errorText;
    EXPECT_FALSE(std::filesystem::exists(request.file)) << c.what;
    // The cases share one target, so a part left behind by one would be picked up by the next and
    // change what it tests.
    EXPECT_FALSE(std::filesystem::exists(request.PartFile())) << c.what;
  }

  // A part whose bytes went bad on disk: the resumed whole fails its check, is dropped, and
  // the next attempt starts from the beginning.
  const HttpDownloadRequest request = Request("a.bytes", bytes);
  // An ofstream does not create missing folders.
  std::filesystem::create_directories(request.PartFile().parent_path());
  // The temporary stream closes at the end of the statement, so the 100 bytes are on disk before
  // the download starts. The rest is then fetched from offset 100, which makes the length right
  // and leaves the hash to find the damage.
  std::ofstream(request.PartFile(), std::ios::binary) << std::string(100, 'x');
  EXPECT_EQ(DownloadAndWait(engine_, client_, request).outcome, DownloadOutcome::Corrupt);
  EXPECT_FALSE(std::filesystem::exists(request.PartFile()));
  const HttpDownloadResult fresh = DownloadAndWait(engine_, client_, request);
  ASSERT_EQ(fresh.outcome, DownloadOutcome::Complete) << fresh.http.errorText;
  // The failed check removed the bad part. Had it stayed, each further attempt would resume from
  // the same bad bytes.
  EXPECT_FALSE(fresh.resumed);
  EXPECT_EQ(ReadFileText(request.file), bytes);
}

TEST_F(HttpDownloadTest, APartAsLongAsTheFileIsCheckedWithoutTheNetwork) {
  const std::string bytes = Pattern(777);
  const HttpDownloadRequest request = Request("whole.bytes", bytes);  // not on the server
  std::filesystem::create_directories(request.PartFile().parent_path());
  std::ofstream(request.PartFile(), std::ios::binary) << bytes;
  const HttpDownloadResult result = DownloadAndWait(engine_, client_, request);
  ASSERT_EQ(result.outcome, DownloadOutcome::Complete) << result.http.errorText;
  EXPECT_EQ(ReadFileText(request.file), bytes);
  // The part already held all 777 bytes, so nothing was left to ask for. A request would have met
  // a file the server does not have.
  EXPECT_TRUE(RangesAsked().empty());
}

TEST_F(HttpDownloadTest, ErrorStatusesWriteNothing) {
  const std::string bytes = Pattern(100);
  peer_.WriteContent("b.bytes", bytes);
  struct Case {
    const char* what;
    std::string file;
    std::optional<Fault> fault;
    long status;
  };
  // The first case needs no fault, as nothing is published under its name.
  const Case cases[] = {
      {"a missing file", "missing.bytes", std::nullopt, 404},
      {"a server error", "b.bytes", Fault::Code(0, 500), 500},
      {"an error page", "b.bytes", Fault::NonJson("<html>busy</html>", 503), 503},
  };
  for (const Case& c : cases) {
    // Injected right before its own download, because two cases use b.bytes and their faults would
    // otherwise be pending on one path together.
    if (c.fault) peer_.server().InjectContentFault(c.file, *c.fault);
    const HttpDownloadRequest request = Request(c.file, bytes);
    const HttpDownloadResult result = DownloadAndWait(engine_, client_, request);
    EXPECT_EQ(result.outcome, DownloadOutcome::HttpStatus) << c.what;
    EXPECT_EQ(result.http.status, c.status) << c.what;
    EXPECT_FALSE(std::filesystem::exists(request.file)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(request.PartFile())) << c.what;
  }
}

// A host that sends a few bytes a second never stalls, so only the whole download's deadline
// ends it: here the floor of one second, as 400 bytes take far less at the lowest rate.
TEST_F(HttpDownloadTest, ATrickleEndsAtTheDownloadsDeadline) {
  const std::string bytes = Pattern(400);
  peer_.WriteContent("t.bytes", bytes);
  // Repeated, so a second request would trickle as well and could not quietly complete the file.
  peer_.server().InjectContentFault("t.bytes", Fault::Trickle(0.1), FaultRepeat::Always);
  HttpClient quick(engine_, peer_.ClientOptions(/*requestTimeoutSeconds=*/1));
  const auto start = std::chrono::steady_clock::now();
  const HttpDownloadResult trickled = DownloadAndWait(engine_, quick, Request("t.bytes", bytes));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(trickled.outcome, DownloadOutcome::TransportFailed);
  EXPECT_EQ(trickled.http.error, TransportError::Timeout) << trickled.http.errorText;
  // The lower bound, with a little slack, shows that the deadline ended the transfer and not some
  // early failure. The upper one leaves room for a slow machine.
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 5.0);
  EXPECT_FALSE(std::filesystem::exists(Request("t.bytes", bytes).file));
}

// Of a size not known beforehand (a catalog), a trickle once had the size bound's deadline:
// 256 s at the defaults. Past the grace it must keep up with the lowest rate.
TEST_F(HttpDownloadTest, ATrickleOfUnknownSizeEndsOnceItFallsBehindTheLowestRate) {
  const std::string bytes = Pattern(400);
  peer_.WriteContent("catalog.json", bytes);
  peer_.server().InjectContentFault("catalog.json", Fault::Trickle(0.1), FaultRepeat::Always);
  HttpClient quick(engine_, peer_.ClientOptions(/*requestTimeoutSeconds=*/1));
  HttpDownloadRequest request;
  request.url = peer_.ContentUrl("catalog.json");
  request.file = peer_.folder() / "cache" / "catalog.json";
  // The size and hash stay unset here; the request carries just this upper bound of 4194304 bytes.
  request.maxSize = 4 << 20;
  // Guards the premise of the test: at the default options the size bound alone allows at least
  // 256 s, so an end within 5 s cannot be put down to such a deadline.
  ASSERT_GE(HttpClient::DownloadDeadlineSeconds(HttpClientOptions{}, request.SizeBound()), 256);
  const auto start = std::chrono::steady_clock::now();
  const HttpDownloadResult trickled = DownloadAndWait(engine_, quick, request);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(trickled.outcome, DownloadOutcome::TransportFailed);
  EXPECT_EQ(trickled.http.error, TransportError::Timeout) << trickled.http.errorText;
  EXPECT_LT(seconds, 5.0);
  EXPECT_FALSE(std::filesystem::exists(request.file));
}

TEST(HttpDownload, TheDeadlineGrowsWithTheSizeAboveItsFloor) {
  HttpClientOptions options;
  options.requestTimeoutSeconds = 30;
  options.downloadMinBytesPerSecond = 16 * 1024;
  // The result is the larger of the timeout and bound / rate. 300000 / 16384 is about 18 s and is
  // raised to 30; 491520 gives exactly 30, where the two meet; 10485760 gives 640. Zero and
  // negative bounds take the floor. 2^40 bytes give 2^26 s, so large bounds are neither capped
  // there nor cut to 32 bits.
  const std::pair<std::int64_t, double> cases[] = {
      {-1, 30}, {0, 30}, {300000, 30}, {16 * 1024 * 30, 30}, {10 * 1024 * 1024, 640}, {std::int64_t{1} << 40, 67108864},
  };
  for (const auto& [bound, seconds] : cases)
    EXPECT_DOUBLE_EQ(HttpClient::DownloadDeadlineSeconds(options, bound), seconds) << bound;
}

TEST_F(HttpDownloadTest, AnEndlessBodyStopsAtTheSizeBoundAndLeavesNothing) {
  peer_.WriteContent("catalog.json", "{}");
  peer_.server().InjectContentFault("catalog.json", Fault::Endless());
  HttpDownloadRequest request;
  request.url = peer_.ContentUrl("catalog.json");
  request.file = peer_.folder() / "cache" / "catalog.json";
  request.maxSize = 256 * 1024;
  const HttpDownloadResult endless = DownloadAndWait(engine_, client_, request);
  EXPECT_EQ(endless.outcome, DownloadOutcome::Corrupt);
  // 256 * 1024 is 262144, so this text has to change together with maxSize.
  EXPECT_NE(endless.http.errorText.find("longer than the 262144 bytes allowed"), std::string::npos)
      << endless.http.errorText;
  EXPECT_FALSE(std::filesystem::exists(request.file));
  EXPECT_FALSE(std::filesystem::exists(request.PartFile()));

  // Within the bound the file arrives as usual.
  const HttpDownloadResult small = DownloadAndWait(engine_, client_, request);
  ASSERT_TRUE(small.ok()) << small.http.errorText;
  EXPECT_EQ(ReadFileText(request.file), "{}");
}

TEST_F(HttpDownloadTest, AStalledTransferTimesOutAndTheAddressPolicyHolds) {
  peer_.WriteContent("c.bytes", "abc");
  peer_.server().InjectContentFault("c.bytes", Fault::Hang(), FaultRepeat::Always);
  HttpClient quick(engine_, peer_.ClientOptions(/*requestTimeoutSeconds=*/1));
  const auto start = std::chrono::steady_clock::now();
  const HttpDownloadResult stalled = DownloadAndWait(engine_, quick, Request("c.bytes", "abc"));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(stalled.outcome, DownloadOutcome::TransportFailed);
  EXPECT_EQ(stalled.http.error, TransportError::Timeout) << stalled.http.errorText;
  EXPECT_LT(seconds, 5.0);
  // The hang was set to repeat, so the held request is let go and the fault cleared before the
  // server is used again.
  peer_.server().ReleaseHangs();
  peer_.server().ClearFaults();

  const std::string port = std::to_string(peer_.server().port());
  // Three requests the client must turn down itself. The first names another host over plain http.
  // The second sets Range, a header the client fills in when it resumes. The third carries a line
  // break inside a value, which would put a Range line of its own into the request.
  HttpDownloadRequest plain = Request("c.bytes", "abc");
  plain.url = "http://example.com:" + port + "/content/c.bytes";
  HttpDownloadRequest ranged = Request("c.bytes", "abc");
  ranged.headers.push_back({"Range", "bytes=0-1"});
  HttpDownloadRequest injected = Request("c.bytes", "abc");
  injected.headers.push_back({"X-Note", "a\r\nRange: bytes=1-"});
  // Forgets the stalled download, so the empty list at the end speaks for the refused requests. It
  // covers the last two, which address this server; for the first, the Refused error is the
  // evidence.
  peer_.server().ClearRequests();
  for (const auto& request : {plain, ranged, injected}) {
    const HttpDownloadResult refused = DownloadAndWait(engine_, client_, request);
    EXPECT_EQ(refused.outcome, DownloadOutcome::TransportFailed);
    EXPECT_EQ(refused.http.error, TransportError::Refused) << request.url;
    EXPECT_FALSE(std::filesystem::exists(request.file));
  }
  EXPECT_TRUE(peer_.server().Requests().empty());
}

}  // namespace
}  // namespace nk
