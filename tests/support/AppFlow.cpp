/*
 * Boots the whole app against a local HTTPS server and drives it by stepping its engine. The
 * constructor builds settings that point the app at that server, starts the app and waits for the
 * title. The waits for scenes, menus and dialogs poll a condition through Until and return false
 * when time runs out, so callers must check the result. Signing in posts through the app's own
 * client and copies the replies into the user repository, from which later requests take the
 * token.
 */
#include "tests/support/AppFlow.h"

#include <gtest/gtest.h>

#include "characters/CharaCommunication.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/canvas/InputField.h"
#include "platform/input/InputSystem.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/Stepping.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk::testing {

using Json = nlohmann::json;

localserver::LocalServerOptions AppFlow::ServingThePackedContent() {
  localserver::LocalServerOptions options;
  options.contentFolder = std::filesystem::path(NK_BINARY_DIR) / "content";
  return options;
}

AppFlow::AppFlow(Content content)
    : peer(TestServer::Transport::Https,
           content == Content::Packed ? ServingThePackedContent() : localserver::LocalServerOptions{}) {
  // The empty catalog has to be in place before the app starts and asks for it.
  if (content == Content::Nothing) peer.WriteContent(AssetCatalogFile::kFileName, AssetCatalogFile().ToJson());
  AppSettings settings = SettingsIn(folder);
  settings.apiRoot = peer.server().ApiRoot();
  settings.contentHost = peer.ContentUrl("");
  settings.caFile = peer.certificates().caFile.string();
  app = std::make_unique<App>(settings, std::make_shared<ManualClock>());
  // Set before Start, so the first frames already wait for the work they hand to worker threads.
  engine().SetFramesWaitForWorkers(true);
  app->Start();
  EXPECT_TRUE(SceneShown("Title"));
}

// Members go in reverse order of declaration: the app first, then its data folder, then the server
// it talks to.
AppFlow::~AppFlow() = default;

UserInformationRepository& AppFlow::user() { return RepositoryManager::InScene(engine())->userInformationRepository; }

bool AppFlow::Until(const std::function<bool()>& condition) { return StepUntilReal(engine(), condition, 15); }

// The condition never holds, so StepUntil uses up the whole count.
void AppFlow::Frames(int count) { StepUntil(engine(), [] { return false; }, count); }

// The name alone is not enough, since the scene can be active while the transition still runs. The
// transition is looked up again at each poll because a scene change can replace it.
bool AppFlow::SceneShown(const std::string& scene) {
  return Until([&] {
    const SceneTransition* t = SceneTransition::InScene(engine());
    return engine().scenes().active().name() == scene && t && !t->changing();
  });
}

// Does not wait for the change; follow it with SceneShown. The active scene must hold a
// SceneTransition.
void AppFlow::GoTo(const std::string& scene) { SceneTransition::InScene(engine())->To(scene); }

std::string AppFlow::CurrentMenu() {
  const MenuManager* m = MenuManager::InScene(engine());
  return m && m->CurrentMenu() && !m->isTransitioning ? m->CurrentMenu()->gameObject().name() : "";
}

bool AppFlow::MenuShown(const std::string& menu) { return Until([&] { return CurrentMenu() == menu; }); }

// The last entry of the active dialogs counts as the front one.
std::string AppFlow::FrontDialog() {
  const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return "";
  const auto open = dialogs->ActiveDialogs();
  return open.empty() || open.back()->IsAnimation() ? "" : open.back()->gameObject().name();
}

// Two waits in a row, each with its own limit: the dialog must first come to the front, and only
// then are the other dialogs and the dim waited for.
bool AppFlow::ShowsInFront(const std::string& dialog) {
  return Until([&] { return FrontDialog() == dialog; }) && StepUntilDialogsIdle(engine());
}

void AppFlow::Tap(const std::string& name) {
  EXPECT_NE(InputSystem::Of(engine()).Tap(name).object, nullptr) << name;
  Frames(2);
}

void AppFlow::TypeInto(const std::string& field, const std::string& text) {
  Tap(field);
  InputSystem::Of(engine()).Type(text);
  Frames(2);
}

GameObject* AppFlow::Find(const std::string& name) { return engine().scenes().active().Find(name); }

// Only a success callback is given, so a request that never succeeds shows up as a failed
// expectation once Until gives up.
void AppFlow::PostAndWait(const std::string& endpoint, Json body) {
  bool done = false;
  HttpAccess::InScene(engine())->Post(peer.Url(endpoint), std::move(body), [&](const Json&) { done = true; });
  EXPECT_TRUE(Until([&] { return done; })) << endpoint;
}

// The log-in needs the id from the registration reply, so the second post waits for the first. A
// failed ASSERT leaves this method only; the caller carries on.
void AppFlow::SignIn() {
  HttpAccess& access = *HttpAccess::InScene(engine());
  bool done = false;
  access.Post(peer.Url("user_registration.php"), {{"device", "test"}, {"os", "linux"}, {"password", "pw-flow"}},
              [&](const Json& reply) {
                // The reply carries a number and the repository keeps text: 42 becomes "42".
                user().UserId = std::to_string(reply["user_id"].get<std::int64_t>());
                user().Password = "pw-flow";
                done = true;
              });
  ASSERT_TRUE(Until([&] { return done; }));
  done = false;
  access.Post(peer.Url("login.php"), {{"id", user().UserId}, {"password", "pw-flow"}}, [&](const Json& reply) {
    user().AccessToken = reply["token"];
    done = true;
  });
  ASSERT_TRUE(Until([&] { return done; }));
}

void AppFlow::EnterHome(Greeting greeting) {
  SignIn();
  PostAndWait("set_user_data.php", {{"token", user().AccessToken}, {"userData", {{"character_id", 1}}}});
  // Server and local record get the same progress before the home scene is entered, so both agree
  // when it starts.
  peer.server().SetProgress(user().UserId, static_cast<int>(TutorialProgress::FirstStart));
  user().progress = TutorialProgress::FirstStart;
  GoTo("Home");
  EXPECT_TRUE(SceneShown("Home"));
  EXPECT_TRUE(MenuShown("HomeMenu"));
  if (greeting == Greeting::StillPlaying) return;
  // The companion's greeting read to its end, as the user would before leaving the screen.
  const auto* talk = engine().scenes().active().FindObjectOfType<CharaCommunication>();
  const bool autoPaging = user().talkAuto;
  // talkAuto is set again at every poll, so a change made while frames run does not stop the
  // paging. Without a CharaCommunication the wait ends at once. The limit is 30 s here, twice that
  // of Until, and the user's own setting is put back afterwards.
  EXPECT_TRUE(StepUntilReal(engine(), [&] {
    user().talkAuto = true;
    return !talk || !talk->TalkPlayFlag();
  }, 30));
  user().talkAuto = autoPaging;
}

// Each poll taps once and reports "not yet"; a missing or inactive tap area means the talk is
// over, so with no talk open it returns true without a tap.
bool AppFlow::ReadTalkToItsEnd() {
  return Until([&] {
    GameObject* area = Find("TalkTapArea");
    if (!area || !area->activeInHierarchy()) return true;
    InputSystem::Of(engine()).Tap("TalkTapArea");
    return false;
  });
}

std::vector<std::pair<std::string, Json>> AppFlow::Requests() {
  std::vector<std::pair<std::string, Json>> out;
  for (const auto& r : peer.server().Requests()) {
    if (!r.endpoint.ends_with(".php")) continue;
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing. It is no object, so it is listed without the token step.
    Json body = Json::parse(r.body, nullptr, false);
    if (body.is_object()) body.erase("token");
    out.emplace_back(r.endpoint, body);
  }
  return out;
}

}  // namespace nk::testing
