// The shipped home banners against the local server: each opens a page of ours (in the
// app's page dialog, or in the browser on the product's site), and a page that is gone shows
// our failure page.
#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "app/App.h"
#include "platform/device/UrlOpener.h"
#include "platform/webview/WebView.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"
#include "ui/banner/BannerScroll.h"
#include "ui/banner/OpenWebPage.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

struct BannerPages : ::testing::Test {
  testing::TestServer server{testing::TestServer::Transport::Http};
  testing::TempFolder folder;
  App app{Settings(), std::make_shared<ManualClock>()};
  Engine& engine = app.engine();

  BannerPages() { engine.SetFramesWaitForWorkers(true); }
  ~BannerPages() override { engine.WaitForWorkers(5); }

  AppSettings Settings() {
    AppSettings settings = testing::SettingsIn(folder);
    settings.apiRoot = server.server().ApiRoot();
    return settings;
  }
  bool Shown(const std::string& scene) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::InScene(engine);
      return engine.scenes().active().name() == scene && t && !t->changing();
    });
  }
  // The page dialog's view once it has settled on a page.
  WebView* SettledView() {
    WebView* view = nullptr;
    const bool settled = testing::StepUntilReal(engine, [&] {
      view = engine.scenes().active().FindObjectOfType<WebView>();
      return view && view->gameObject().activeInHierarchy() && !view->loading() &&
             view->state() != WebViewState::Loading && view->state() != WebViewState::Empty;
    });
    return settled ? view : nullptr;
  }
  void CloseDialogs() {
    UIDialogManager::InScene(engine)->CloseAll();
    engine.StepSeconds(1);
  }
};

TEST_F(BannerPages, EveryShippedBannerOpensAPageOfOursAndAGonePageShowsTheFailurePage) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  SceneTransition::InScene(engine)->To("HomeParts");
  ASSERT_TRUE(Shown("HomeParts"));
  BannerScroll* banners = engine.scenes().active().FindObjectOfType<BannerScroll>();
  ASSERT_NE(banners, nullptr);
  ASSERT_EQ(banners->bannerCount, 4);

  httplib::Client site("127.0.0.1", server.server().port());
  int inApp = 0, inBrowser = 0;
  for (const auto& item : banners->itemList) {
    OpenWebPage* link = item->gameObject().GetComponent<OpenWebPage>();
    ASSERT_NE(link, nullptr);
    SCOPED_TRACE(link->url);
    if (link->display == OpenWebPage::kBrowser) {
      // The product's site: the path of its address on the local server.
      const std::string path = link->url.substr(link->url.find("/web/"));
      const auto page = site.Get(path);
      ASSERT_TRUE(page);
      EXPECT_EQ(page->status, 200);
      EXPECT_NE(page->body.find("<html lang=\"ja\">"), std::string::npos);
      ++inBrowser;
      continue;
    }
    link->OpenWeb();
    WebView* view = SettledView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->state(), WebViewState::Shown) << view->url();
    EXPECT_FALSE(view->title().empty());
    EXPECT_NE(view->title(), "ページを表示できませんでした");
    ++inApp;
    CloseDialogs();
  }
  EXPECT_EQ(inApp, 3);
  EXPECT_EQ(inBrowser, 1);

  // A banner whose page is gone.
  OpenWebPage* link = banners->itemList.front()->gameObject().GetComponent<OpenWebPage>();
  link->url = "news/gone.html";
  link->OpenWeb();
  WebView* view = SettledView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->state(), WebViewState::Failed);
}

}  // namespace
}  // namespace nk
