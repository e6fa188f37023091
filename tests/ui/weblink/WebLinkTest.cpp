/*
 * Checks how web addresses are built from the settings and which of them get opened. The first
 * test compares the built strings alone; the second opens links through the static functions, a
 * tapped button and a component call. The engine's UrlOpener has a recorder, whose growing list of
 * addresses is what the second test reads. Its expectations therefore depend on the order of the
 * calls before them.
 */
#include "ui/weblink/WebLink.h"

#include <gtest/gtest.h>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "platform/canvas/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "ui/weblink/OpenWebSite.h"
#include "ui/weblink/UIWebLinkButton.h"

namespace nk {
namespace {

AppSettings Settings() {
  AppSettings s;
  // The store host ends in a slash and the web host does not, yet both expected addresses have
  // exactly one slash before their path.
  s.storeHost = "https://play.example.test/";
  s.applicationId = "app.nukurin";
  s.webHost = "https://www.example.test";
  return s;
}

TEST(WebLink, StoreAndContactAddressesAreBuiltFromTheSettings) {
  const AppSettings s = Settings();
  EXPECT_EQ(WebLink::StorePageUrl(s), "https://play.example.test/store/apps/details?id=app.nukurin&hl=ja");
  EXPECT_EQ(WebLink::ContactPageUrl(s, "u123"), "https://www.example.test/contact?app_id=u123");

  AppSettings odd = s;
  // Characters with a meaning in a query are percent-encoded: & becomes %26, = becomes %3D and #
  // becomes %23. The whole id stays one value, and the hl key that follows is still the builder's
  // own.
  odd.applicationId = "a&hl=en#x";
  EXPECT_EQ(WebLink::StorePageUrl(odd), "https://play.example.test/store/apps/details?id=a%26hl%3Den%23x&hl=ja");
  // The user id cannot add a query key, a fragment or a path.
  EXPECT_EQ(WebLink::ContactPageUrl(s, "x&admin=1#/../é"),
            "https://www.example.test/contact?app_id=x%26admin%3D1%23%2F..%2F%C3%A9");
}

struct LinkFixture : ::testing::Test {
  // Declared before engine and so destroyed after it, which keeps the data folder in place for the
  // engine's whole life.
  testing::TempFolder folder;
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  LinkFixture() {
    AppSettings s = Settings();
    s.dataFolder = folder.path().string();
    SettingsService::Of(engine).settings = s;
  }
  const std::vector<std::string>& Opened() { return UrlOpener::Of(engine).recorder()->opened(); }
};

TEST_F(LinkFixture, TheStaticLinksAndTheLinkComponentsOpenTheirAddresses) {
  WebLink::OpenStorePage(engine);
  WebLink::OpenReviewPage(engine);
  // The space in the id is encoded as %20, not as a plus sign.
  WebLink::OpenContactPage(engine, "id 1");
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.example.test/store/apps/details?id=app.nukurin&hl=ja",
                                                "https://play.example.test/store/apps/details?id=app.nukurin&hl=ja",
                                                "https://www.example.test/contact?app_id=id%201"}));

  Image& linkImage = test::MakeImage(canvas.gameObject(), "Link", {0, 0}, {300, 100});
  linkImage.gameObject().AddComponent<Button>();
  linkImage.gameObject().AddComponent<UIWebLinkButton>().url = "https://www.example.test/news";
  engine.Step(1.0 / 60);
  InputSystem::Of(engine).Tap("Link");
  // Three addresses are already recorded, so the tap's is the fourth. The tap needs frames to play
  // out, hence the wait.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return Opened().size() == 4; }, 5));
  EXPECT_EQ(Opened().back(), "https://www.example.test/news");

  auto& site = canvas.gameObject().AddComponent<OpenWebSite>();
  site.websiteURL = "https://www.example.test/";
  site.OnClickOpenLink();
  EXPECT_EQ(Opened().back(), "https://www.example.test/");

  LogCapture log;
  // No RepositoryManager exists yet, so there is no saved user to take an id from. The page still
  // opens, with an empty app_id and a log message.
  WebLink::OpenContactPage(engine);
  EXPECT_EQ(Opened().back(), "https://www.example.test/contact?app_id=");
  EXPECT_TRUE(log.Contains("without the user id"));
  auto& repositories = engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
  repositories.userInformationRepository.UserId = "a&b=1";
  WebLink::OpenContactPage(engine);
  EXPECT_EQ(Opened().back(), "https://www.example.test/contact?app_id=a%26b%3D1") << "the saved user's id";

  site.websiteURL.clear();
  site.OnClickOpenLink();
  // Three static links, one tapped button, one site and two contact pages make seven; the empty
  // address added none.
  EXPECT_EQ(Opened().size(), 7u);
  EXPECT_TRUE(log.Contains("no address"));
}

}  // namespace
}  // namespace nk
