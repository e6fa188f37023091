// A local operator's server for one test: HTTPS (or plain HTTP) on 127.0.0.1 on a free
// port, with a test authority made for it, state in a temporary folder removed at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "tools/local_server/LocalServer.h"
#include "tests/support/TempFolder.h"
#include "tools/local_server/TestCertificates.h"

namespace nk::testing {

class TestServer {
 public:
  enum class Transport { Https, Http };

  // Starts at once; options.dataFolder, port and the TLS files are filled in here.
  explicit TestServer(Transport transport = Transport::Https, localserver::LocalServerOptions options = {});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  localserver::LocalServer& server() { return *server_; }
  // The test's temporary folder; the server's data is in its "data" folder.
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::filesystem::path dataFolder() const { return folder_.path() / "data"; }
  const localserver::CertificateFiles& certificates() const { return certificates_; }

  // <API root>/<endpoint>.
  std::string Url(std::string_view endpoint) const;
  // The folder served under /content/, and the address of a file in it.
  std::filesystem::path contentFolder() const;
  std::string ContentUrl(std::string_view file) const;
  // Writes a file under the content folder (its folders made).
  void WriteContent(const std::string& file, std::string_view bytes) const;
  // Trusts the test authority.
  HttpClientOptions ClientOptions(double requestTimeoutSeconds = 10) const;
  // Stops the server and starts a new one on the same folder and port.
  void Restart();

 private:
  TempFolder folder_;
  localserver::CertificateFiles certificates_;
  localserver::LocalServerOptions options_;
  std::unique_ptr<localserver::LocalServer> server_;
};

// Posts and steps the engine until the callback has run, at most timeoutSeconds of real time.
// A request that did not end in time reads as Cancelled with errorText "watchdog".
HttpResult PostAndWait(Engine& engine, HttpClient& client, HttpRequest request, double timeoutSeconds = 10);

// Downloads and steps the engine until the result came, at most timeoutSeconds of real
// time; each progress call is appended to progress when given. A download that did not end
// in time reads as TransportFailed with errorText "watchdog".
struct DownloadProgressCall {
  std::int64_t received;
  std::int64_t total;
};
HttpDownloadResult DownloadAndWait(Engine& engine, HttpClient& client, HttpDownloadRequest request,
                                   std::vector<DownloadProgressCall>* progress = nullptr, double timeoutSeconds = 10);

}  // namespace nk::testing
