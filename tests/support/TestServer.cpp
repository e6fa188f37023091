/*
 * Runs a local server on a temporary folder and gives tests its addresses, content folder and
 * matching client options. The constructor settles the options, starts the server and keeps the
 * port it got, which Restart relies on. PostAndWait and DownloadAndWait turn the client's
 * callbacks into return values by stepping the engine until a result arrives or real time runs
 * out.
 */
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/Stepping.h"
#include "tests/support/TestFiles.h"

namespace nk::testing {

TestServer::TestServer(Transport transport, localserver::LocalServerOptions options)
    : options_(std::move(options)) {
  options_.dataFolder = dataFolder();
  // Port 0 asks the system for a free port, so tests running side by side do not collide.
  options_.port = 0;
  if (transport == Transport::Https) {
    // Over plain HTTP certificates_ stays empty, and so does the caFile that ClientOptions hands
    // out.
    certificates_ = localserver::TestCertificates::Make(folder() / "tls");
    options_.certFile = certificates_.certFile;
    options_.keyFile = certificates_.keyFile;
  }
  server_ = std::make_unique<localserver::LocalServer>(options_);
  server_->Start();
  // The port really taken replaces the 0. Without this a restarted server could get another port,
  // and addresses handed out earlier would no longer reach it.
  options_.port = server_->port();
}

// The server stops before its folder goes (members end in reverse order).
TestServer::~TestServer() = default;

std::string TestServer::Url(std::string_view endpoint) const { return server_->ApiRoot() + "/" + std::string(endpoint); }

std::filesystem::path TestServer::contentFolder() const {
  // A folder given in the options wins; otherwise content lies inside the server's data folder.
  return options_.contentFolder.empty() ? dataFolder() / "content" : options_.contentFolder;
}

std::string TestServer::ContentUrl(std::string_view file) const {
  return server_->Origin() + "/content/" + std::string(file);
}

void TestServer::WriteContent(const std::string& file, std::string_view bytes) const {
  WriteFile(contentFolder() / file, bytes);
}

HttpClientOptions TestServer::ClientOptions(double requestTimeoutSeconds) const {
  HttpClientOptions options;
  options.connectTimeoutSeconds = 5;
  options.requestTimeoutSeconds = requestTimeoutSeconds;
  options.caFile = certificates_.caFile.string();
  return options;
}

void TestServer::Restart() {
  // The old server must be gone before the new one starts, since both use the same port and
  // folder. Assigning directly would construct the new one while the old one still existed.
  server_.reset();
  server_ = std::make_unique<localserver::LocalServer>(options_);
  server_->Start();
}

HttpResult PostAndWait(Engine& engine, HttpClient& client, HttpRequest request, double timeoutSeconds) {
  // Shared: a late callback after a watchdog must not write into a finished frame.
  auto result = std::make_shared<std::optional<HttpResult>>();
  client.Post(std::move(request), [result](HttpResult r) { *result = std::move(r); });
  // The client's callback may outlive this call and so holds the shared result; this condition is
  // used only during the wait and can capture by reference.
  const bool arrived = StepUntilReal(engine, [&] { return result->has_value(); }, timeoutSeconds);
  // A non-fatal check, since a fatal one cannot be used in a function that returns a value. The
  // caller still gets a result to look at.
  EXPECT_TRUE(arrived) << "no result within " << timeoutSeconds << " s";
  if (arrived) return **result;
  HttpResult none;
  none.error = TransportError::Cancelled;
  none.errorText = "watchdog";
  return none;
}

HttpDownloadResult DownloadAndWait(Engine& engine, HttpClient& client, HttpDownloadRequest request,
                                   std::vector<DownloadProgressCall>* progress, double timeoutSeconds) {
  auto result = std::make_shared<std::optional<HttpDownloadResult>>();
  // Progress is gathered in shared storage for the same reason as the result: a late call must not
  // write into the caller's vector.
  auto calls = std::make_shared<std::vector<DownloadProgressCall>>();
  client.Download(
      std::move(request), [calls](std::int64_t received, std::int64_t total) { calls->push_back({received, total}); },
      [result](HttpDownloadResult r) { *result = std::move(r); });
  const bool arrived = StepUntilReal(engine, [&] { return result->has_value(); }, timeoutSeconds);
  EXPECT_TRUE(arrived) << "no download result within " << timeoutSeconds << " s";
  // Whatever progress held before is replaced. It is filled after a timeout too, with the calls
  // that came until then.
  if (progress) *progress = *calls;
  if (arrived) return **result;
  HttpDownloadResult none;
  none.http.error = TransportError::Cancelled;
  none.http.errorText = "watchdog";
  return none;
}

}  // namespace nk::testing
