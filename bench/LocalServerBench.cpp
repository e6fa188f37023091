// The local server under load: eight clients on kept-alive connections each log in to a
// random account of their own, fetch its status and set its tutorial progress, with 100 and with 10,000
// accounts (each with a token) stored beforehand. items_per_second counts requests; the two
// sizes in one run are each other's reference, and should stay within 1.5x.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/local_server/Database.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/ServerState.h"
#include "tools/local_server/ServerTime.h"

namespace {

using Json = nlohmann::json;
namespace ls = nk::localserver;

struct Seeded {
  std::filesystem::path folder;
  std::vector<std::string> ids;
  std::unique_ptr<ls::LocalServer> server;

  ~Seeded() {
    server.reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
};

std::string PasswordOf(std::size_t i) { return fmt::format("bench-password-{}", i); }

// The accounts are written straight into the database, in one transaction, before the
// server starts on it.
std::unique_ptr<Seeded> Seed(int accounts) {
  auto seeded = std::make_unique<Seeded>();
  std::string pattern = (std::filesystem::temp_directory_path() / "nk-server-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  seeded->folder = pattern;
  {
    ls::ServerState state(seeded->folder);
    ls::Transaction transaction(state.database());
    const std::int64_t now = std::time(nullptr);
    for (int i = 0; i < accounts; ++i) {
      const ls::Account account =
          state.Register(PasswordOf(static_cast<std::size_t>(i)), "Pixel 8", "Android OS 14", ls::FormatServerTime(now));
      seeded->ids.push_back(account.userId);
      state.IssueToken(account, now);
    }
    transaction.Commit();
  }
  ls::LocalServerOptions options;
  options.dataFolder = seeded->folder;
  options.control = ls::ControlPath::Disabled;
  seeded->server = std::make_unique<ls::LocalServer>(options);
  seeded->server->Start();
  return seeded;
}

// One server per size, made by the first thread that asks and kept for the run.
Seeded& ServerWith(int accounts) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<Seeded>> servers;
  std::lock_guard lock(mutex);
  auto& slot = servers[accounts];
  if (!slot) slot = Seed(accounts);
  return *slot;
}

bool Post(httplib::Client& client, const char* endpoint, const Json& body, Json* reply = nullptr) {
  const std::string path = fmt::format("/api/{}", endpoint);
  auto answer = client.Post(path, {{"app-version", "1.0.0"}}, body.dump(), "application/json");
  // A kept-alive connection the server has just closed (idle, or its request count) is
  // opened anew once, as libcurl does.
  if (!answer) answer = client.Post(path, {{"app-version", "1.0.0"}}, body.dump(), "application/json");
  if (!answer || answer->status != 200) return false;
  if (reply) *reply = Json::parse(answer->body, nullptr, false);
  return true;
}

void BM_LocalServerRequests(benchmark::State& state) {
  Seeded& seeded = ServerWith(static_cast<int>(state.range(0)));
  httplib::Client client("127.0.0.1", seeded.server->port());
  client.set_keep_alive(true);
  // As the app's transport (libcurl) does.
  client.set_tcp_nodelay(true);
  std::mt19937 random(static_cast<unsigned>(state.thread_index() + 1));
  // Each client has accounts of its own (every threads()-th one), so that no other client's
  // log-ins retire its token between its log-in and its use.
  const auto clients = static_cast<std::size_t>(state.threads());
  const auto own = static_cast<std::size_t>(state.thread_index());
  std::uniform_int_distribution<std::size_t> pick(0, (seeded.ids.size() - 1 - own) / clients);
  std::int64_t requests = 0;
  for (auto _ : state) {
    const std::size_t i = own + pick(random) * clients;
    Json login;
    const bool ok = Post(client, "login.php", {{"id", seeded.ids[i]}, {"password", PasswordOf(i)}}, &login) &&
                    Post(client, "user_status.php", {{"token", login.value("token", "")}}) &&
                    Post(client, "set_tutorial.php", {{"token", login.value("token", "")}, {"progress", 3}});
    if (!ok) {
      state.SkipWithError("a request failed");
      break;
    }
    requests += 3;
  }
  state.SetItemsProcessed(requests);
}

BENCHMARK(BM_LocalServerRequests)
    ->ArgName("accounts")
    ->Arg(100)
    ->Arg(10000)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
