/*
 * Runs dialogs inside the whole app, with a manual clock and frames stepped by the test. One test
 * drives them through a script and reads the driver's printed output; the others tap buttons
 * through the input system and ask the scene's dialog manager what is open. Each test starts the
 * app and waits for the title scene before it does anything else. After a tap the dialogs have to
 * settle before their count is read, because opening and closing take several frames.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

// The driver holds on to the app and the output stream, and the app works in the folder, so they
// are declared in this order and destroyed in reverse.
struct AppDialogFixture : ::testing::Test {
  std::ostringstream out;
  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  Engine& engine = app.engine();
  HeadlessDriver driver{app, out};

  // The active scene's name can already be right while the transition still runs, so both are
  // checked.
  bool Shown(const std::string& scene) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::InScene(engine);
      return engine.scenes().active().name() == scene && t && !t->changing();
    });
  }
  // Returns everything printed since the fixture was made, as the stream is not emptied between
  // runs.
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    exitCode = driver.Run(in);
    return out.str();
  }
  bool DialogsIdle() { return testing::StepUntilDialogsIdle(engine); }
  // The tap lands over the next two frames; then the dialogs settle.
  void TapAndSettle(const char* name) {
    // A button that is not found ends this helper with its name in the message.
    ASSERT_NE(InputSystem::Of(engine).Tap(name).object, nullptr) << name;
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    ASSERT_TRUE(DialogsIdle());
  }
  int exitCode = -1;
};

TEST_F(AppDialogFixture, TheDriverOpensDialogsAndTapsTheirButtonsByName) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  const std::string text = Run(
      "dialog OKDialog title=お知らせ \"message=保存しました\"\n"
      "wait 0.5\n"
      "dialog ConfirmDialog \"message=よろしいですか？\"\n"
      "wait 0.5\n"
      "dialogs\n"
      "tap ConfirmDialogNo\n"
      "wait 0.5\n"
      "dialogs\n"
      "tap OKDialogOK\n"
      "wait 1\n"
      "dialogs\n"
      "dialog Nowhere\n"
      "dialog OKDialog message\n");
  // The script goes on after an error. Its last two lines fail, one for an unknown dialog and one
  // for a parameter without "=", which makes two errors and exit code 1.
  EXPECT_EQ(exitCode, 1) << text;
  EXPECT_EQ(driver.errors(), 2);
  EXPECT_NE(text.find("dialogs: 2 open, dim on\n  ConfirmDialog (front)\n  OKDialog (behind)\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("dialog ConfirmDialog: on_button_click(no)\n"), std::string::npos);
  EXPECT_NE(text.find("dialogs: 1 open, dim on\n  OKDialog (front)\n"), std::string::npos);
  EXPECT_NE(text.find("dialog OKDialog: on_button_click\n"), std::string::npos);
  EXPECT_NE(text.find("dialogs: 0 open, dim off\n"), std::string::npos);
  EXPECT_NE(text.find("error: dialog: this scene has no dialog named 'Nowhere'"), std::string::npos);
  EXPECT_NE(text.find("error: dialog: parameters are key=value"), std::string::npos);
}

TEST_F(AppDialogFixture, TheDemoDialogsOfExample2ReopenAndStayAsTheirButtonsSay) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  InputSystem& input = InputSystem::Of(engine);
  input.Tap("ButtonToRed");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return engine.scenes().Find("ButtonDialog1") != nullptr; }));
  engine.StepSeconds(1);
  UIDialogManager* manager = UIDialogManager::InScene(engine);
  ASSERT_NE(manager, nullptr);

  TapAndSettle("ButtonDialog1");
  ASSERT_EQ(manager->ActiveDialogCount(), 1);
  input.Tap("BasicDialog1OneMore");
  // Catches the moment when the reopening is requested but not yet carried out, so the frames
  // watched below cover the close and the new opening.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return manager->HasPendingRequest(); }, 5));
  GameObject& dim = manager->background->gameObject();
  // Forty frames are about two thirds of a second. Checking each one shows a flicker that a look
  // at the end state would miss.
  for (int i = 0; i < 40; ++i) {
    engine.Step(1.0 / 60);
    ASSERT_TRUE(dim.activeSelf()) << "the dim stays on while the dialog closes and opens again, frame " << i;
  }
  ASSERT_TRUE(DialogsIdle());
  ASSERT_EQ(manager->ActiveDialogCount(), 1);
  TapAndSettle("BasicDialog1OK");
  EXPECT_EQ(manager->ActiveDialogCount(), 0);

  // Made just before the dialog is used, so that the message is looked for in what is logged from
  // here on.
  LogCapture log;
  TapAndSettle("ButtonDialog2");
  GameObject* title = manager->FindDialog("BasicDialog2")->gameObject().Find("Title");
  EXPECT_EQ(title->GetComponent<Text>()->text(), "Dialog2");
  TapAndSettle("BasicDialog2OK");
  EXPECT_TRUE(log.Contains("on OK"));
  EXPECT_EQ(manager->ActiveDialogCount(), 1) << "its OK does not close it";
  TapAndSettle("BasicDialog2Close");
  EXPECT_EQ(manager->ActiveDialogCount(), 0);
}

TEST_F(AppDialogFixture, NoticesThatLeadToTheTitleChangeSceneFromTheirButtons) {
  app.Start();
  ASSERT_TRUE(Shown("Title"));
  for (const auto& [dialog, button] : {std::pair{"MaintenanceDialog", "MaintenanceDialogToTitle"},
                                       std::pair{"AuthenticationErrorDialog", "AuthenticationErrorDialogOK"},
                                       std::pair{"NetworkErrorDialog", "NetworkErrorDialogToTitle"}}) {
    // The previous round ended in the title scene, so each round goes back to Home first.
    SceneTransition::InScene(engine)->To("Home");
    ASSERT_TRUE(Shown("Home"));
    UIDialogManager::InScene(engine)->Open(dialog);
    ASSERT_TRUE(DialogsIdle());
    ASSERT_NE(InputSystem::Of(engine).Tap(button).object, nullptr) << button;
    // Seeing the change begin proves that the button caused it, within a short limit, before the
    // arrival is waited for.
    ASSERT_TRUE(testing::StepUntil(engine, [&] { return SceneTransition::InScene(engine)->changing(); }, 5)) << dialog;
    ASSERT_TRUE(Shown("Title"));
    EXPECT_EQ(UIDialogManager::InScene(engine)->ActiveDialogCount(), 0) << "the new scene starts without dialogs";
  }
}

}  // namespace
}  // namespace nk
