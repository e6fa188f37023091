// The server program killed with SIGKILL while clients register: every registration that was
// answered is still there after the restart, and no answered id is handed out twice.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/ServerState.h"

// Handed to posix_spawn so the server gets this process's environment; POSIX leaves the
// declaration to the program.
extern char** environ;

namespace nk::localserver {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Watchdog of every wait below.
constexpr auto kWatchdog = 20s;

// nukurin-server on a free port, its stdout read for the port it took.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataFolder) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its stdout into the pipe and drops the read end, which the test keeps for
    // itself.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string program = NK_BINARY_DIR "/tools/local_server/nukurin-server";
    const std::string data = dataFolder.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                               const_cast<char*>(data.c_str()), const_cast<char*>("--port"), const_cast<char*>("0"),
                               nullptr};
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // posix_spawn returns the error number itself, so zero is success. The destructor does not run
    // when a constructor throws, so the read end has to be closed by hand first.
    if (spawned != 0) {
      ::close(pipe[0]);
      throw std::runtime_error("cannot start " + program);
    }
    port_ = ReadPort(pipe[0]);
    ::close(pipe[0]);
  }
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }

  void Kill() {
    // After a first call pid_ is -1, and kill with -1 would signal every process the user may
    // reach. The guard also lets the destructor follow an explicit Kill.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Waiting reaps the child and makes sure it has ended before the next round opens the same
    // data folder.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  // "nukurin-server: listening on http://127.0.0.1:<port> ..."; 0 when it did not say so in time.
  static int ReadPort(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kWatchdog;
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // End of file comes when the server exits before printing its line, as the constructor has
      // already closed its own write end.
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string marker = "127.0.0.1:";
    const auto at = text.find(marker);
    if (at == std::string::npos) return 0;
    return std::atoi(text.c_str() + at + marker.size());
  }

  pid_t pid_ = -1;
  int port_ = 0;
};

struct Registered {
  std::string id;
  std::string password;
};

// Clients that register one account after another until the server goes away (or they are
// told to stop).
class Registrants {
 public:
  Registrants(int port, int clients, int round) {
    for (int c = 0; c < clients; ++c)
      threads_.emplace_back([this, port, c, round] { Run(port, fmt::format("kill-{}-{}", round, c)); });
  }
  ~Registrants() {
    // Tells the clients to stop before joining; without it a test that leaves early would wait on
    // a server that still answers.
    stop_ = true;
    Join();
  }

  // Waits until at least count registrations were answered; false after the watchdog.
  bool WaitForAnswers(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Also wakes when every client has given up, so a dead server fails the wait at once instead
    // of after the watchdog; the count is then checked again.
    return answered_.wait_for(lock, kWatchdog, [&] { return done_.size() >= count || stopped_ == threads_.size(); }) &&
           done_.size() >= count;
  }

  std::vector<Registered> Join() {
    // Does not set stop_, so the caller kills the server first or the clients would go on. The
    // joinable check lets the destructor call this again.
    for (auto& t : threads_)
      if (t.joinable()) t.join();
    std::lock_guard lock(mutex_);
    return done_;
  }

 private:
  void Run(int port, const std::string& name) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    for (int n = 0; !stop_; ++n) {
      const std::string password = fmt::format("{}-{}", name, n);
      const Json request = {{"device", "Pixel 8"}, {"os", "Android OS 14"}, {"password", password}};
      const auto reply =
          client.Post("/api/user_registration.php", {{"app-version", "1.0.0"}}, request.dump(), "application/json");
      if (!reply || reply->status != 200) break;
      // Parsed without exceptions, since one leaving a thread would end the whole test program. A
      // body that cannot be parsed is simply not an object.
      const Json body = Json::parse(reply->body, nullptr, false);
      if (!body.is_object() || !body.contains("user_id")) break;
      // Recorded only after the whole reply is in; a request broken by the kill does not count as
      // answered, even if the server stored it.
      std::lock_guard lock(mutex_);
      done_.push_back({fmt::format("{}", body["user_id"].get<std::int64_t>()), password});
      answered_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ++stopped_;
    answered_.notify_all();
  }

  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::vector<Registered> done_;
  std::size_t stopped_ = 0;
  std::vector<std::thread> threads_;
};

TEST(ServerKill, AKillDuringRegistrationsLosesNoAnsweredOne) {
  const testing::TempFolder temp;
  const auto data = temp.path() / "data";
  constexpr int kKills = 30;
  constexpr int kClients = 4;
  std::mt19937 random(18);
  std::vector<Registered> answered;
  for (int round = 0; round < kKills; ++round) {
    ServerProcess server(data);
    ASSERT_NE(server.port(), 0) << "round " << round << ": the server did not start";
    Registrants registrants(server.port(), kClients, round);
    // The kill lands while the clients' next requests are under way.
    const std::size_t before = std::uniform_int_distribution<std::size_t>(1, 25)(random);
    ASSERT_TRUE(registrants.WaitForAnswers(before)) << "round " << round;
    server.Kill();
    // Joined after the kill, the list also holds the answers that came in between the wait and the
    // kill.
    const auto done = registrants.Join();
    answered.insert(answered.end(), done.begin(), done.end());
  }

  std::set<std::string> ids;
  // One set over all rounds, so an id counter that fell back after a restart shows as a duplicate.
  for (const auto& r : answered) EXPECT_TRUE(ids.insert(r.id).second) << "id " << r.id << " was answered twice";
  LocalServerOptions options;
  options.dataFolder = data;
  LocalServer server(options);
  std::size_t lost = 0;
  for (const auto& r : answered) {
    const auto account = server.FindAccount(r.id);
    // The password must match too: an id that is present but holds another registration's password
    // counts as lost.
    if (!account || !ServerState::PasswordMatches(*account, r.password)) ++lost;
  }
  EXPECT_EQ(lost, 0u) << "of " << answered.size() << " answered registrations";
  // Each of the 30 rounds waited for at least one answer, so this keeps the checks above from
  // passing on an empty list.
  EXPECT_GE(answered.size(), static_cast<std::size_t>(kKills));
}

}  // namespace
}  // namespace nk::localserver
