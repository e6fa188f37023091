// The whole app of one test against a local server, as a user meets it: HTTPS on a free
// port with the test authority trusted, the build's packed content published, the app's
// data (and download cache) in a temporary folder. Helpers step the app as a user would
// (taps by name, typing, waits for scenes, menus and dialogs, each with a watchdog) and
// read what the server received.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "foundation/persist/UserInformationRepository.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk::testing {

class AppFlow {
 public:
  // What the server publishes for the download: the build's packed content, or a catalog
  // without entries (so there is nothing to download).
  enum class Content { Packed, Nothing };

  // Starts the app and waits for the title.
  explicit AppFlow(Content content = Content::Packed);
  ~AppFlow();

  TestServer peer;
  TempFolder folder;
  std::unique_ptr<App> app;

  static localserver::LocalServerOptions ServingThePackedContent();

  Engine& engine() { return app->engine(); }
  UserInformationRepository& user();

  // Steps until the condition holds, at most 15 s of real time.
  bool Until(const std::function<bool()>& condition);
  // Runs frames for a while (real time), so that anything that would still follow shows.
  void Frames(int count);
  bool SceneShown(const std::string& scene);
  void GoTo(const std::string& scene);
  // The current menu once no switch runs; "" during one.
  std::string CurrentMenu();
  bool MenuShown(const std::string& menu);
  // The dialog in front once its opening has ended; "" while none is, or it moves.
  std::string FrontDialog();
  // The dialog is in front and every other has finished moving, so a tap reaches it.
  bool ShowsInFront(const std::string& dialog);
  // Taps the active object of that name (the test fails without one), then runs two frames.
  void Tap(const std::string& name);
  // Taps the field and types into it as the keyboard does.
  void TypeInto(const std::string& field, const std::string& text);
  // The active scene's object of that name, or null.
  GameObject* Find(const std::string& name);

  // A new account, logged in through the app's server client as the title's sign-in leaves it.
  void SignIn();
  // A new account past the tutorials with companion 1, signed in, then the home scene with
  // its home menu shown and, unless asked to leave it playing, the greeting read to its end.
  enum class Greeting { ReadToItsEnd, StillPlaying };
  void EnterHome(Greeting greeting = Greeting::ReadToItsEnd);
  // Reads the talk box's line to its end, a tap a frame, so the screen beneath takes taps
  // again.
  bool ReadTalkToItsEnd();
  // Posts through the app's server client and waits for the success.
  void PostAndWait(const std::string& endpoint, nlohmann::json body);
  // What the server received since the last ClearRequests: endpoint and body, the token left out.
  std::vector<std::pair<std::string, nlohmann::json>> Requests();
};

}  // namespace nk::testing
