/*
 * Starts the local server program as a child process and talks to it over real HTTP. Each test
 * builds its options from a temporary folder and a free port, then constructs a
 * LocalServerProcess, whose lifetime is that of the program. One test checks that it answers while
 * the object lives and stops with it, the other that a failed start throws with a reason.
 */
#include "app/driver/LocalServerProcess.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using testing::TempFolder;
using testing::TestServer;

LocalServerProcess::Options OptionsIn(const TempFolder& folder, int port) {
  LocalServerProcess::Options options;
  options.program = LocalServerProcess::DefaultProgram();
  options.dataFolder = folder.path() / "server";
  options.contentFolder = folder.path() / "content";
  options.port = port;
  return options;
}

// A port that was free a moment ago.
int FreePort() {
  // The probe binds a port and gives it up on return, so another process could still take the
  // number before the server does.
  TestServer probe(TestServer::Transport::Http);
  return probe.server().port();
}

HttpResult Ask(const std::string& url) {
  // An engine and client of its own for each request, so no connection is carried over from an
  // earlier one.
  Engine engine;
  HttpClient client(engine, HttpClientOptions{2, 2, {}});
  HttpRequest request;
  request.url = url;
  request.method = HttpMethod::Get;
  return testing::PostAndWait(engine, client, request);
}

TEST(LocalServerProcess, ListensWhenStartedAndIsGoneWithTheObject) {
  TempFolder folder;
  const int port = FreePort();
  // Kept outside the block because the address is asked again after the server object is gone.
  std::string origin;
  {
    LocalServerProcess server(OptionsIn(folder, port));
    origin = server.origin();
    EXPECT_EQ(origin, "http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(server.apiRoot(), origin + "/api");
    // Asked without a wait or a retry: the constructor must not return before the program listens.
    const HttpResult answer = Ask(origin + "/api/login.php");
    ASSERT_TRUE(answer.ok()) << answer.errorText;
    EXPECT_EQ(answer.status, 405) << "the API answers POST only";
  }
  EXPECT_FALSE(Ask(origin + "/api/login.php").ok()) << "the program ended with its object";
}

TEST(LocalServerProcess, AStartThatFailsSaysWhy) {
  TempFolder folder;
  struct Row {
    const char* what;
    std::function<void(LocalServerProcess::Options&)> change;
    std::string reason;
  };
  // Lives through the whole loop, so its port stays taken while the second row tries to start
  // there.
  TestServer occupant(TestServer::Transport::Http);
  const Row rows[] = {
      {"no program", [](auto& o) { o.program = "/nonexistent/nukurin-server"; }, "no program at"},
      {"the port is taken", [&](auto& o) { o.port = occupant.server().port(); }, "ended with status 1 before it listened"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LocalServerProcess::Options options = OptionsIn(folder, FreePort());
    // Applied over options that would otherwise work, so the row's one change is the cause of the
    // failure.
    row.change(options);
    try {
      LocalServerProcess server(options);
      ADD_FAILURE() << "it started";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace nk
