// The app against a real local server for the title flow: HTTPS on a free port, a content
// folder whose catalog the size check reads, the app's data in a temporary folder, every log
// line captured. Time moves only as the fixture steps it; every wait has a watchdog.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/core/Log.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk::testing {

struct SeededAccount {
  std::string userId;
  std::string password;
};

class TitleFixture : public ::testing::Test {
 protected:
  TitleFixture();
  ~TitleFixture() override;

  AppSettings Settings();
  // A new start of the app on the same data folder; waits until the title screen is active.
  App& Start();
  Engine& engine() { return app_->engine(); }
  localserver::LocalServer& server() { return peer_.server(); }

  // Steps until the condition holds (15 s of real time at most). The logos of each title
  // scene run quickly.
  bool Until(const std::function<bool()>& condition, double seconds = 15);
  // Steps the given simulated seconds.
  void Step(double seconds);
  bool SceneShown(const std::string& name);
  // The title screen is the current menu of the shown title scene.
  bool TitleReady();
  bool WaitTitle() { return Until([this] { return TitleReady(); }); }
  std::string CurrentMenu();
  // The dialog in front once its opening has ended; "" when none is open.
  std::string FrontDialog();
  bool WaitDialog(const std::string& name) { return Until([&] { return FrontDialog() == name; }); }
  bool Tap(const std::string& name);
  // No dialog is open and the dim has faded, so that touches reach the screen again.
  bool WaitNoDialogs();
  // Taps the title screen; the sequence has started when it returns.
  void TapTitle();
  // Taps the input field and types the text into it.
  void TypeInto(const std::string& field, const std::string& text);

  UserInformationRepository& user();
  // Registers an account on the server (terms accepted unless told otherwise, then the
  // progress set) and saves it as the app's account.
  SeededAccount SeedAccount(int progress, bool acceptRules = true);
  // Posts an endpoint to the server directly, outside the app; the reply's JSON.
  nlohmann::json PostDirect(const std::string& endpoint, const nlohmann::json& body);

  // The API endpoints the title requested so far, in order ("login.php", ...): those before
  // the home scene's first request, the user status.
  std::vector<std::string> Endpoints();
  // How many times an endpoint was requested.
  long Sent(const std::string& endpoint);
  // The body of the last request of an endpoint; an empty object when there was none.
  nlohmann::json LastBody(const std::string& endpoint);
  // The text of the table key as the app shows it.
  std::string Text(const std::string& key);

  // A default-labelled asset the cache lacks, so that the size check finds something.
  void PublishSomething();
  // A catalog without files: nothing to download.
  void PublishNothing();

  LogCapture log_;
  test::TempContent content_;
  TestServer peer_;
  TempFolder folder_;
  std::unique_ptr<App> app_;
};

}  // namespace nk::testing
