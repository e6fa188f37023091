/*
 * Sets up an engine with just the parts that HttpAccess needs and points it at the local test
 * server. Settings and ports are put in place first, then the scene objects, then one frame is
 * stepped. Post turns each callback into a line in events, and WaitForEvents steps the engine
 * until enough lines have come; SignIn is built from these two and reads the replies back out of
 * events.
 */
#include "tests/support/HttpAccessFixture.h"

#include <gtest/gtest.h>

#include "app/AppServerPorts.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/ServerPorts.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"

namespace nk::testing {

HttpAccessFixture::HttpAccessFixture() : HttpAccessFixture(Options{}) {}

HttpAccessFixture::HttpAccessFixture(Options options) : engine(std::make_unique<Engine>()) {
  AppSettings settings = SettingsIn(folder);
  settings.apiRoot = peer.server().ApiRoot();
  settings.appVersion = options.appVersion;
  settings.connectTimeoutSeconds = 5;
  settings.requestTimeoutSeconds = options.requestTimeoutSeconds;
  settings.maxReplyBytes = options.maxReplyBytes;
  if (options.trustServer) {
    settings.caFile = peer.certificates().caFile.string();
  } else {
    // An authority of its own, which never signed the server's certificate.
    settings.caFile = localserver::TestCertificates::Make(folder.path() / "other-tls").caFile.string();
  }
  SettingsService::Of(*engine).settings = settings;
  // The raw pointer is taken before ownership moves to the server ports, so tests can still read
  // what was recorded. It is valid only while the ports keep the presenter.
  auto recording = std::make_unique<RecordingHttpPresenter>();
  presenter = recording.get();
  // The app's ports, with the dialogs recorded instead of opened.
  InstallServerPorts(*engine);
  ServerPorts::Of(*engine).Set(std::move(recording));

  Scene& scene = engine->scenes().active();
  scene.CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
  // The retry text holds a line break, so it is quoted to stay one CSV field. The row ends with
  // its own line break, so options.texts starts on a fresh row.
  const std::string texts = std::string("key,value\r\naccount_lock_message,") + kLockText +
                            "\r\nnetworl_error_dialog_message,\"" + kRetryText + "\"\r\n" + options.texts;
  const std::vector<std::uint8_t> textFile = Encryption::Of(*engine).EncryptStringToBytes(texts);
  // The lambda holds its own copy of the bytes, so it can still be called after the constructor
  // has returned.
  DataTableManager::Create(scene, [textFile] { return textFile; });
  GameObject& busy = scene.CreateObject("LoadIndicator");
  indicator = &busy.AddComponent<LoadIndicator>();
  GameObject& shown = scene.CreateObject("Indicator");
  shown.SetActive(false);
  indicator->indicatorObject = &shown;
  access = &scene.CreateObject("HttpAccess").AddComponent<HttpAccess>();
  engine->Step(kFrame);
}

HttpAccessFixture::~HttpAccessFixture() {
  // Held answers go first, so the client's worker is not left waiting on them.
  peer.server().ReleaseHangs();
  // Done here by hand because events is declared after engine and would otherwise be destroyed
  // before it, while the callbacks of Post write to events.
  engine.reset();
}

UserInformationRepository& HttpAccessFixture::user() {
  RepositoryManager* repositories = RepositoryManager::InScene(*engine);
  NK_ASSERT(repositories, "the fixture's RepositoryManager is gone");
  return repositories->userInformationRepository;
}

// Both callbacks capture this, so the fixture must stay alive while a request is open.
void HttpAccessFixture::Post(std::string_view endpoint, HttpAccess::Json json, HttpAccess::ApiErrorHandling filter) {
  access->Post(
      Url(endpoint), std::move(json), [this](const nlohmann::json& reply) { events.push_back("success " + reply.dump()); },
      [this](std::int64_t code) { events.push_back("error " + std::to_string(code)); }, std::move(filter));
}

// The count is a total since events was last cut, not the number of new ones, and more events than
// asked for also satisfy it. The indicator check makes sure the client has finished its display
// work too.
bool HttpAccessFixture::WaitForEvents(std::size_t count, double timeoutSeconds) {
  return StepUntilReal(
      *engine, [&] { return events.size() >= count && indicator->showCount() == 0; }, timeoutSeconds);
}

// The condition never holds, so the full time passes.
void HttpAccessFixture::Linger(double seconds) {
  StepUntilReal(*engine, [] { return false; }, seconds);
}

// Needs both answers to be successes, as their JSON is read back from the recorded lines.
void HttpAccessFixture::SignIn(const std::string& password) {
  const std::size_t before = events.size();
  Post("user_registration.php", {{"password", password}, {"device", "test"}, {"os", "linux"}});
  ASSERT_TRUE(WaitForEvents(before + 1)) << "no answer to the registration";
  // "success " is 8 characters long, so the JSON begins at index 8.
  const nlohmann::json registered = nlohmann::json::parse(events.back().substr(8));
  user().UserId = std::to_string(registered.at("user_id").get<std::int64_t>());
  user().Password = password;
  Post("login.php", {{"id", user().UserId}, {"password", password}});
  ASSERT_TRUE(WaitForEvents(before + 2)) << "no answer to the log-in";
  const nlohmann::json login = nlohmann::json::parse(events.back().substr(8));
  user().AccessToken = login.at("token").get<std::string>();
  // Drops the two sign-in events and keeps earlier ones: with 3 before, the list grows to 5 and is
  // cut back to 3. The server's request list is emptied whole, so a test then sees only its own
  // requests.
  events.resize(before);
  peer.server().ClearRequests();
}

}  // namespace nk::testing
