// The help menu of the options: its rows by topic, their folding, and their pages opening in
// the in-app page dialog from the content host.
#include "title_home/help/HelpMenuManager.h"

#include <gtest/gtest.h>

#include "title_home/help/HelpScreens.h"
#include "title_home/terms/TermsScreens.h"
#include "ui/kit/HomeKit.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Scene.h"
#include "platform/webview/WebViewService.h"
#include "platform/webview/WebView.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "title_home/terms/TermsDialog.h"

namespace nk {
namespace {

// Each text is a key, a comma and its wording, ended by CR LF. The texts go in through the options
// because the fixture takes them at construction.
testing::HttpAccessFixture::Options WithHelpTitle() {
  testing::HttpAccessFixture::Options options;
  options.texts = "help,ヘルプ\r\nhelp_topic_bath,お風呂\r\nhelp_bath,お風呂タイマー\r\n";
  return options;
}

// The members initialise in the order they are declared, and later ones are built from earlier
// ones: the engine from the fixture, the scene from the engine, the menus from scene and canvas.
// Moving one up would use a reference that is not bound yet.
struct HelpMenuScene {
  testing::HttpAccessFixture http{WithHelpTitle()};
  Engine& engine = *http.engine;
  Scene& scene = engine.scenes().active();
  RectTransform& canvas = kit::CreateScreen(scene, kit::kHomeBackdropPicture);
  MenuManager& menus = kit::CreateMenuManager(scene, canvas, "HelpMenu");
  HelpMenuManager& help = AddHelpMenu(menus, canvas);
  NavigationBarManager& bar = kit::AddNavigationBar(canvas);
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);

  HelpMenuScene() {
    // The help pages' host is the test server's content, which the views may show.
    AppSettings& settings = SettingsService::Of(engine).settings;
    settings.contentHost = http.peer.ContentUrl("");
    // The URL of the empty path ends in one character too many for the host setting, so the last
    // one is dropped.
    settings.contentHost.pop_back();
    WebViewSettings web;
    // The test server runs on the local machine, so its address has to be on the list before a
    // view may show its pages.
    web.allowedHosts = {"127.0.0.1"};
    web.http = http.peer.ClientOptions();
    WebViewService::Of(engine).Configure(std::move(web));
    AddTermsDialog(dialogs);
    http.peer.WriteContent("help/bath.html", "<html><body><h1>お風呂タイマー</h1></body></html>");
    // As the scene change would: the manager opens its first menu.
    menus.StartTask(menus.Initialize());
  }
  bool Shown() {
    // Being the current menu is not enough while a transition is still running, so both conditions
    // must hold before a test touches the rows.
    return testing::StepUntil(engine, [&] { return menus.CurrentMenu() == &help && !menus.isTransitioning; }, 300);
  }
  // Needs a built list: the optional is dereferenced unchecked, so this must not be called between
  // OnHide and the next Initialize.
  HelpItem& Row(std::size_t i) { return *(*help.heplScroll->helpitemList)[i]; }
  float Top(std::size_t i) { return Row(i).rect()->anchoredPosition.y; }
};

TEST(HelpMenu, ARowPerTopicThatFoldsOutItsPagesAndPushesTheRowsBelowDown) {
  HelpMenuScene s;
  ASSERT_TRUE(s.Shown());
  EXPECT_TRUE(s.bar.isOpen());
  EXPECT_EQ(s.bar.titleText->key, "help");
  EXPECT_FALSE(s.bar.helpButton->gameObject().activeSelf()) << "no help on the help";
  const auto& topics = HelpTopics();
  ASSERT_EQ(s.help.heplScroll->helpitemList->size(), topics.size());
  HelpItem& bath = s.Row(1);
  EXPECT_EQ(bath.data.key, "help_topic_bath");
  const float closed = bath.rect()->sizeDelta.y;
  const float below = s.Top(2);
  // Positions fall as the list goes down, so the next row's top is this row's top less its height
  // and the spacing.
  EXPECT_FLOAT_EQ(below, s.Top(1) - closed - s.help.heplScroll->spacing);

  bath.mainButton->onClick.Invoke();
  // A step is one row and the gap after it. With a row of 100 and a spacing of 10, the title and
  // three pages take 4 * 110 - 10 = 430, and the row below moves down by 3 * 110 = 330.
  const float step = closed + s.help.heplScroll->spacing;
  EXPECT_FLOAT_EQ(bath.rect()->sizeDelta.y, step * 4 - s.help.heplScroll->spacing) << "three pages under the title";
  EXPECT_FLOAT_EQ(s.Top(2), below - 3 * step);
  GameObject* page = bath.gameObject().Find("HelpDetail_help_bath");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeSelf());
  // The second call folds the row again, and both the height and the row below must return to
  // where they started.
  bath.OnClickMainHelp();
  EXPECT_FLOAT_EQ(bath.rect()->sizeDelta.y, closed);
  EXPECT_FALSE(page->activeSelf());
  EXPECT_FLOAT_EQ(s.Top(2), below);

  // Hidden, the list goes; shown again, it is built anew.
  s.help.OnHide();
  EXPECT_FALSE(s.help.heplScroll->helpitemList.has_value());
  s.help.Initialize();
  EXPECT_EQ(s.help.heplScroll->helpitemList->size(), topics.size());
  // The fold state belongs to the row object, so a rebuilt list starts with this row closed.
  EXPECT_FALSE(s.Row(1).isClick);
}

TEST(HelpMenu, APageOpensFromTheContentHostAndAKeyThatNamesNoneOpensNothing) {
  HelpMenuScene s;
  ASSERT_TRUE(s.Shown());
  HelpItem& bath = s.Row(1);
  bath.OnClickMainHelp();
  bath.gameObject().Find("HelpDetail_help_bath")->GetComponent<Button>()->onClick.Invoke();
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  auto* terms = dynamic_cast<TermsDialog*>(s.dialogs.FindDialog(TermsDialog::kDialogName));
  ASSERT_NE(terms, nullptr);
  // The load runs over real HTTP, so this waits in real time. The view may not exist yet and its
  // address may still be empty, hence both checks in this order.
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return terms->view() && !terms->view()->url().empty(); }));
  EXPECT_EQ(terms->view()->url(), s.http.peer.ContentUrl("help/bath.html"));
  s.dialogs.CloseAll();
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));

  // The keys fail in different ways: nothing after the prefix, no separator, a capital letter, a
  // path that climbs out, a file extension and a space. They are passed straight to the handler
  // because the rows themselves offer no such keys.
  for (const char* key : {"help_", "help", "help_Bath", "help_../rule", "help_bath.html", "help_a b"}) {
    bath.OnClickHelpDialog(key);
    EXPECT_EQ(s.dialogs.ActiveDialogCount(), 0) << key;
  }
}

}  // namespace
}  // namespace nk
