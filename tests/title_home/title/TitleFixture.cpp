/*
 * Runs the app under a manual clock against a local HTTPS server and gives tests the means to
 * steer and observe it. Start builds the app from settings that point at that server and steps it
 * to the title; helpers that use the engine need an app to exist first. Waiting goes through
 * Until, which steps frames between checks, while taps and typing enter through the input system.
 * Results come back from the scene's menus and dialogs and from the server's record of requests,
 * which the set-up helpers also write to.
 */
#include "tests/title_home/title/TitleFixture.h"

#include <algorithm>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerInputModule.h"
#include "platform/net/HttpClient.h"
#include "tests/support/Stepping.h"
#include "tests/support/TestFiles.h"
#include "title_home/title/TitleLogo.h"
#include "title_home/title/TitleMain.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk::testing {
namespace {

localserver::LocalServerOptions Serving(const test::TempContent& content) {
  localserver::LocalServerOptions options;
  options.contentFolder = content.folder();
  return options;
}

}  // namespace

// The content folder is declared before the server in the class, so it already exists when its
// path is handed over here. Changing the order of the members would break that.
TitleFixture::TitleFixture() : peer_(TestServer::Transport::Https, Serving(content_)) {}

// The app is taken down while the server, the folders and the log capture it works with still
// exist.
TitleFixture::~TitleFixture() { app_.reset(); }

// The addresses set here lead to the local server, and the certificate file lets the app verify
// its HTTPS connection. No app is needed, so tests may call this before Start.
AppSettings TitleFixture::Settings() {
  AppSettings settings = SettingsIn(folder_);
  const std::string origin = peer_.server().Origin();
  settings.apiRoot = peer_.server().ApiRoot();
  settings.contentHost = peer_.ContentUrl("");
  settings.webHost = origin + "/web";
  settings.storeHost = origin;
  settings.privacyPolicyUrl = origin + "/web/privacy.html";
  settings.caFile = peer_.certificates().caFile.string();
  return settings;
}

App& TitleFixture::Start() {
  // The assignment below would build the new app before destroying the old one, leaving two of
  // them on the same data folder for a while.
  app_.reset();
  app_ = std::make_unique<App>(Settings(), std::make_shared<ManualClock>());
  engine().SetFramesWaitForWorkers(true);
  app_->Start();
  // A title that never appears is recorded as a failure, yet the app is still returned, so the
  // caller goes on.
  EXPECT_TRUE(WaitTitle());
  return *app_;
}

bool TitleFixture::Until(const std::function<bool()>& condition, double seconds) {
  // The limit is in real time, whereas each step moves the app's manual clock. The logo times are
  // set at each check because a new title scene brings a new logo object.
  return StepUntilReal(
      engine(),
      [&] {
        // The logos are the same every start: they pass quickly here.
        if (auto* logo = engine().scenes().FindObjectOfType<TitleLogo>()) {
          logo->fadeDuration = 0.05f;
          logo->waitDuration = 0.05f;
        }
        return condition();
      },
      seconds);
}

void TitleFixture::Step(double seconds) {
  // Runs whole frames, so the last one may pass the requested time; zero seconds run none.
  for (double t = 0; t < seconds; t += kFrame) engine().Step(kFrame);
}

bool TitleFixture::SceneShown(const std::string& name) {
  const SceneTransition* transition = SceneTransition::InScene(engine());
  // The name alone is not enough, since the active scene may still be in the middle of a
  // transition. A scene without a transition object counts as not shown.
  return engine().scenes().active().name() == name && transition && !transition->changing();
}

std::string TitleFixture::CurrentMenu() {
  const MenuManager* menus = MenuManager::InScene(engine());
  // During a menu transition the answer is empty, so waiting for a name also waits for the
  // transition to end.
  return menus && menus->CurrentMenu() && !menus->isTransitioning ? menus->CurrentMenu()->gameObject().name() : "";
}

bool TitleFixture::TitleReady() { return SceneShown("Title") && CurrentMenu() == "Title"; }

std::string TitleFixture::FrontDialog() {
  const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  const UIDialog* front = dialogs ? dialogs->FrontDialog() : nullptr;
  return front ? front->gameObject().name() : "";
}

bool TitleFixture::Tap(const std::string& name) {
  InputSystem& input = InputSystem::Of(engine());
  const TapTarget target = input.Tap(name);
  // A name that finds no target returns false without recording a failure; the caller's assertion
  // has to report it.
  if (!target.object) return false;
  engine().Step(kFrame);
  engine().Step(kFrame);
  const RaycastResult hit = input.module().LastPressHit(target.pointerId);
  GameObject* got = hit.gameObject.get();
  // A press on a child, such as a button's label, counts as reaching the target. Anything else in
  // front means the target is covered, which fails the test.
  const bool reached = got && (got == target.object || got->IsChildOf(*target.object));
  EXPECT_TRUE(reached) << name << " is covered by " << (got ? got->name() : "nothing");
  return reached;
}

bool TitleFixture::WaitNoDialogs() {
  return Until([&] {
    const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
    return dialogs && dialogs->ActiveDialogCount() == 0 && dialogs->FrontParentCount() == 0 &&
           !dialogs->background->IsActive();
  });
}

void TitleFixture::TapTitle() {
  auto* title = dynamic_cast<TitleMain*>(MenuManager::InScene(engine())->FindMenu("Title"));
  ASSERT_NE(title, nullptr);
  // Read before the tap, because the tap steps two frames and the run may begin within them.
  const std::uint64_t before = title->runs();
  ASSERT_TRUE(Tap("TitleTapArea"));
  ASSERT_TRUE(Until([&] { return title->runs() != before; })) << "the tap started no run";
}

void TitleFixture::TypeInto(const std::string& field, const std::string& text) {
  ASSERT_TRUE(Tap(field));
  InputSystem::Of(engine()).Type(text);
  engine().Step(kFrame);
}

UserInformationRepository& TitleFixture::user() {
  // The reference points into the running app, so it must not be kept across a Start.
  return RepositoryManager::InScene(engine())->userInformationRepository;
}

nlohmann::json TitleFixture::PostDirect(const std::string& endpoint, const nlohmann::json& body) {
  HttpClient client(engine(), peer_.ClientOptions());
  HttpRequest request;
  request.url = peer_.Url(endpoint);
  request.body = body.dump();
  // The server records these posts like the app's own, so set-up code clears the record before
  // counting.
  request.headers.push_back({"app-version", SettingsService::Of(engine()).settings.appVersion});
  const HttpResult result = PostAndWait(engine(), client, std::move(request));
  // Parsing does not throw: a body that is no JSON gives a discarded value, on which a later at()
  // does throw.
  return nlohmann::json::parse(result.body, nullptr, false);
}

SeededAccount TitleFixture::SeedAccount(int progress, bool acceptRules) {
  SeededAccount account{"", "seededPassword0123456789abcdefgh"};
  const nlohmann::json registered =
      PostDirect("user_registration.php", {{"device", "test"}, {"os", "test"}, {"password", account.password}});
  // The id arrives as a JSON number, and dump() turns it into the digits used as text from here
  // on.
  account.userId = registered.at("user_id").dump();
  if (acceptRules) {
    const nlohmann::json login = PostDirect("login.php", {{"id", account.userId}, {"password", account.password}});
    PostDirect("set_accept_rules.php", {{"token", login.at("token")}, {"rules", 1}, {"privacy_policy", 1}});
  }
  server().SetProgress(account.userId, progress);
  // The app receives just the id and the password. The progress is set on the server alone, so a
  // test that needs it in the app sets it there as well.
  user().UserId = account.userId;
  user().Password = account.password;
  // Saved to disk as well, so the account survives a new Start on the same folder.
  RepositoryManager::InScene(engine())->SaveUserRepository();
  server().ClearRequests();
  return account;
}

std::vector<std::string> TitleFixture::Endpoints() {
  std::vector<std::string> names;
  // Stops at the first user status: of log-in, user status, log-in, the result holds one log-in.
  for (const auto& r : peer_.server().Requests()) {
    // The home scene starts with the user status; what follows is the home's.
    if (r.endpoint == "user_status.php") break;
    if (r.path.starts_with("/api/") && r.method == "POST") names.push_back(r.endpoint);
  }
  return names;
}

long TitleFixture::Sent(const std::string& endpoint) {
  const std::vector<std::string> sent = Endpoints();
  return std::count(sent.begin(), sent.end(), endpoint);
}

nlohmann::json TitleFixture::LastBody(const std::string& endpoint) {
  const auto requests = peer_.server().Requests();
  // Searches the whole record from its end, past the home's first request too, unlike Endpoints
  // and Sent.
  for (auto it = requests.rbegin(); it != requests.rend(); ++it)
    if (it->endpoint == endpoint) return nlohmann::json::parse(it->body, nullptr, false);
  return nlohmann::json::object();
}

std::string TitleFixture::Text(const std::string& key) { return Localize::TextOf(engine(), key); }

void TitleFixture::PublishSomething() {
  content_.Add("Sound/Voice/vo_09_0001", "a voice the cache lacks", test::Cipher::Plain, {"default"});
}

void TitleFixture::PublishNothing() {
  // Replaces the catalog alone; asset files published earlier stay in the folder, unlisted.
  WriteFile(content_.folder() / AssetCatalogFile::kFileName, AssetCatalogFile{}.ToJson());
}

}  // namespace nk::testing
