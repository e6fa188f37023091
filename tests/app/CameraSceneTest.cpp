// The camera screen as a user meets it from the home: its help button opens the camera's
// three help pages, which page on and close.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/Text.h"
#include "tests/support/AppFlow.h"
#include "title_home/help/MenuHelpDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

using testing::AppFlow;

TEST(CameraScene, TheHelpButtonOpensTheCamerasThreePages) {
  AppFlow flow{AppFlow::Content::Nothing};
  flow.EnterHome();
  flow.Tap("CameraButton");
  ASSERT_TRUE(flow.SceneShown("Camera"));
  flow.Tap("CameraHelpButton");
  ASSERT_TRUE(flow.ShowsInFront("MenuHelpDialog"));
  auto* help = static_cast<MenuHelpDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("MenuHelpDialog"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->help_Sprit_Count, 3);
  EXPECT_EQ(help->pageText->text(), "1/3");
  for (const char* page : {"2/3", "3/3"}) {
    flow.Tap("MenuHelpDialogRight");
    flow.Frames(60);
    EXPECT_EQ(help->pageText->text(), page);
  }
  flow.Tap("MenuHelpDialogClose");
  ASSERT_TRUE(flow.Until([&] { return UIDialogManager::InScene(flow.engine())->ActiveDialogs().empty(); }));
  // Once the closing has settled, the way back works with no camera at all.
  flow.Frames(120);
  flow.Tap("CameraBackButton");
  EXPECT_TRUE(flow.SceneShown("Home"));
}

}  // namespace
}  // namespace nk
