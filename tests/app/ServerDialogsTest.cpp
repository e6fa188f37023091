// The server client's failures through the app's real dialogs, against the local server.
#include <gtest/gtest.h>

#include "app/App.h"
#include "foundation/server/HttpAccess.h"
#include "platform/canvas/Text.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using localserver::Fault;

// Runs the real app against a local server that is told to fail chosen requests, and checks which
// dialog opens and whether the request is sent again. The fixture points the app's settings at the
// server, posts through the scene's HttpAccess and logs the outcome of a request in one shared
// list of events. A test starts the app and waits for the title before it posts, because the post
// needs an HttpAccess in the scene.
struct ServerDialogsFixture : ::testing::Test {
  testing::TestServer peer;
  testing::TempFolder folder;
  // Declared after the server and the folder, so it is destroyed before them and the app never
  // outlives what its settings point at.
  std::unique_ptr<App> app;
  std::vector<std::string> events;

  ServerDialogsFixture() {
    AppSettings settings = testing::SettingsIn(folder);
    settings.apiRoot = peer.server().ApiRoot();
    settings.caFile = peer.certificates().caFile.string();
    app = std::make_unique<App>(settings, std::make_shared<ManualClock>());
    app->engine().SetFramesWaitForWorkers(true);
  }
  Engine& engine() { return app->engine(); }
  // Waits for the scene's name and for the end of the transition together, since the title can be
  // the active scene while the transition is still changing.
  bool TitleShown() {
    return testing::StepUntil(engine(), [&] {
      auto* t = SceneTransition::InScene(engine());
      return engine().scenes().active().name() == "Title" && t && !t->changing();
    });
  }
  // The callbacks capture the fixture and run during later steps, so a test goes on through
  // WaitForEvents. A failed assertion here leaves only this helper, not the test.
  void Post(const std::string& endpoint, HttpAccess::Json json) {
    ASSERT_NE(HttpAccess::InScene(engine()), nullptr);
    HttpAccess::InScene(engine())->Post(
        peer.Url(endpoint), std::move(json), [this](const nlohmann::json&) { events.push_back("success"); },
        [this](std::int64_t code) { events.push_back("error " + std::to_string(code)); });
  }
  // The count is the total since the test began, as the list is not cleared: a test waits for 1,
  // then for 2 after the next reply.
  bool WaitForEvents(std::size_t count) {
    return testing::StepUntilReal(engine(), [&] { return events.size() >= count; });
  }
  UIDialog* TopDialog() {
    auto open = UIDialogManager::InScene(engine())->ActiveDialogs();
    return open.empty() ? nullptr : open.back();
  }
  // Steps until the open animation has ended, then taps the button and lets the dialogs settle.
  void Tap(const char* button) {
    ASSERT_TRUE(testing::StepUntil(engine(), [&] { return TopDialog() && !TopDialog()->IsAnimation(); }));
    ASSERT_NE(InputSystem::Of(engine()).Tap(button).object, nullptr) << button;
    // The condition never holds, so this runs to its limit of 60.
    testing::StepUntil(engine(), [&] { return false; }, 60);
  }
};

TEST_F(ServerDialogsFixture, AFailedRequestOpensTheRetryDialogWhoseOkSendsItAgain) {
  app->Start();
  ASSERT_TRUE(TitleShown());
  // The fault hits one request only: the same post sent again by the dialog's button succeeds.
  peer.server().InjectFault("user_registration.php", Fault::Code(10020001));
  Post("user_registration.php", {{"password", "pw-4a0c"}, {"device", "d"}, {"os", "o"}});
  ASSERT_TRUE(WaitForEvents(1));
  EXPECT_EQ(events, std::vector<std::string>{"error 10020001"});
  auto* dialog = dynamic_cast<NetworkErrorDialog*>(TopDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->gameObject().name(), "NetworkErrorDialog");
  EXPECT_EQ(dialog->title->text(), "通信エラー");
  // The sample text table's message, with the code in its hole.
  EXPECT_NE(dialog->message->text().find("10020001"), std::string::npos) << dialog->message->text();

  Tap("NetworkErrorDialogOK");
  ASSERT_TRUE(WaitForEvents(2));
  EXPECT_EQ(events[1], "success");
  EXPECT_EQ(UIDialogManager::InScene(engine())->ActiveDialogCount(), 0);
  EXPECT_EQ(peer.server().Requests().size(), 2u);
}

TEST_F(ServerDialogsFixture, TheAccountLockShowsItsMessageUntilItsButtonClosesIt) {
  app->Start();
  ASSERT_TRUE(TitleShown());
  peer.server().InjectFault("login.php", Fault::Code(10000005));
  Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(WaitForEvents(1));
  auto* dialog = dynamic_cast<OKDialog*>(TopDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->message->text().empty());
  Tap("OKDialogOK");
  EXPECT_EQ(UIDialogManager::InScene(engine())->ActiveDialogCount(), 0);
  EXPECT_EQ(peer.server().Requests().size(), 1u) << "no retry";
}

TEST_F(ServerDialogsFixture, MaintenanceAndAnOldVersionOpenTheirDialogs) {
  app->Start();
  ASSERT_TRUE(TitleShown());
  peer.server().InjectFault("login.php", Fault::Code(10030000));
  Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(WaitForEvents(1));
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->gameObject().name(), "MaintenanceDialog");
  // Closed first, so that the dialog found on top later belongs to the second post.
  UIDialogManager::InScene(engine())->CloseAll();
  peer.server().SetAcceptedVersions({"0.0.1"});
  Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(WaitForEvents(2));
  // The error event can come before the dialog is up, so its name is awaited too; the two checks
  // below report a miss.
  testing::StepUntil(engine(), [&] { return TopDialog() && TopDialog()->gameObject().name() == "AppVersionCheckDialog"; });
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->gameObject().name(), "AppVersionCheckDialog");
}

}  // namespace
}  // namespace nk
