// The real app against the local server in this process, reached as a new user with the
// tutorial done, so that its home has an account and its companion: what the home and
// scene-change benchmarks measure. Header only: each benchmark is one program.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "tools/local_server/HomeOrder.h"
#include "tools/local_server/LocalServer.h"

namespace nk::bench {

class AccountApp {
 public:
  // name keeps the data folders of two programs running at once apart.
  explicit AccountApp(const std::string& name) {
    Log::SetMinimumLevel(LogLevel::Error);
    folder_ = std::filesystem::temp_directory_path() / ("nk-" + name + "-" + std::to_string(getpid()));
    localserver::LocalServerOptions options;
    options.dataFolder = folder_ / "server";
    server_ = std::make_unique<localserver::LocalServer>(options);
    server_->Start();
    AppSettings settings;
    settings.dataFolder = (folder_ / "app").string();
    settings.apiRoot = server_->ApiRoot();
    settings.contentHost = server_->Origin() + "/content";
    app_ = std::make_unique<App>(settings, std::make_shared<ManualClock>());
    driver_ = std::make_unique<HeadlessDriver>(*app_, out_);
    app_->Start();
    Run("until menu Title\nhttp register\nhttp login\nhttp post set_tutorial.php progress=5\nhttp login\n");
    localserver::HomeOrder order;
    order.weatherCity = 4;
    if (RepositoryManager* repositories = RepositoryManager::InScene(engine()))
      server_->OrderHome(repositories->userInformationRepository.UserId, order);
  }
  ~AccountApp() {
    driver_.reset();
    app_.reset();
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  AccountApp(const AccountApp&) = delete;
  AccountApp& operator=(const AccountApp&) = delete;

  App& app() { return *app_; }
  Engine& engine() { return app_->engine(); }
  void Run(const std::string& script) {
    std::istringstream in(script);
    driver_->Run(in);
  }
  // A driver command that failed prints "error: ..." on a line of its own.
  bool failed() const { return ("\n" + out_.str()).find("\nerror:") != std::string::npos; }
  std::string log() const { return out_.str(); }

 private:
  std::filesystem::path folder_;
  std::ostringstream out_;
  std::unique_ptr<localserver::LocalServer> server_;
  std::unique_ptr<App> app_;
  std::unique_ptr<HeadlessDriver> driver_;
};

}  // namespace nk::bench
