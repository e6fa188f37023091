/*
 * Feeds short command scripts to a HeadlessDriver and checks both what it prints and what happens
 * to the canvas objects. The fixture builds a single canvas with an OK button, and Run turns a
 * script into output text and an exit code. A test adds the objects it needs, runs a script and
 * then reads the text, the code and the state of those objects. The app and driver live for the
 * whole test, so a second Run continues from where the first one left the screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollRect.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// The app's engine without its scenes: one screen built here.
struct InputCommands : ::testing::Test {
  std::ostringstream out;
  App app{AppSettings{}, std::make_shared<ManualClock>()};
  // The driver takes the app and the stream, so both must be declared above it: members are built
  // in this order.
  HeadlessDriver driver{app, out};
  Engine& engine = app.engine();
  RectTransform& canvas = test::MakeCanvas(engine);
  // An offset from the canvas centre: on the 1080x1920 screen, (0, -300) is the point (540, 960 -
  // 300) = (540, 660) that the output reports.
  Image& okImage = test::MakeImage(canvas.gameObject(), "OkButton", {0, -300}, {300, 120});
  Button& ok = okImage.gameObject().AddComponent<Button>();
  Text& okLabel = test::MakeRect(okImage.gameObject(), "Label", {}, {300, 120}).gameObject().AddComponent<Text>();
  int clicks = 0;

  InputCommands() {
    okLabel.SetText("OK");
    // The label covers the whole button. Left as a raycast target it could take the hit, and the
    // tap test expects the hit on OkButton itself.
    okLabel.raycastTarget = false;
    ok.onClick.AddListener([this] { ++clicks; });
  }
  std::string Run(const std::string& script) {
    // Emptied first, so the returned text holds the output of this script alone.
    out.str("");
    std::istringstream in(script);
    exitCode = driver.Run(in);
    return out.str();
  }
  int exitCode = -1;
};

TEST_F(InputCommands, TapByNameClicksUnlessSomethingCoversIt) {
  std::string text = Run("tap OkButton\n");
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(text.find("tap OkButton at (540, 660): hit OkButton"), std::string::npos) << text;

  // The sorting order 10 puts this canvas above the button's, and the full-screen Dim then takes
  // the tap. The count stays at the 1 from the first tap.
  RectTransform& dialogs = test::MakeCanvas(engine, "Dialogs", 10);
  test::MakeImage(dialogs.gameObject(), "Dim", {}, {1080, 1920});
  text = Run("tap OkButton\n");
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(text.find("covered by Dim"), std::string::npos) << text;

  text = Run("tap Nowhere\ntap\n");
  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(text.find("tap: no active object named 'Nowhere'"), std::string::npos) << text;
}

TEST_F(InputCommands, PressMoveReleaseDragAScrollView) {
  Image& view = test::MakeImage(canvas.gameObject(), "List", {0, 400}, {1080, 600});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  // With sideways movement, bounds and inertia all out of play, the content's position depends on
  // the pointer's travel alone.
  scroll.horizontal = false;
  scroll.movementType = MovementType::Unrestricted;
  scroll.inertia = false;
  scroll.content = &test::MakeRect(view.gameObject(), "Content", {}, {1080, 2000});
  // The drag is measured from the first move, not from the press: 1500 - 1400 = 100, where
  // counting from the press would give 140.
  std::string text = Run("press 540 1360\nmove 540 1400\nmove 540 1500\nrelease\n");
  EXPECT_EQ(exitCode, 0) << text;
  EXPECT_NE(text.find("press 0 at (540, 1360): List"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, 100);  // from where the drag began
  text = Run("press 1 2\nmove x 3\nrelease -1\npress 5 5\npress 5 5\n");
  EXPECT_EQ(driver.errors(), 2);
}

TEST_F(InputCommands, TypeGoesIntoTheTappedField) {
  Image& box = test::MakeImage(canvas.gameObject(), "NameField", {0, 300}, {600, 100});
  InputField& field = box.gameObject().AddComponent<InputField>();
  // A validator that returns 0 drops the character, so the typed "ぬくりん!" arrives without its
  // exclamation mark.
  field.onValidateInput = [](const std::string&, int, char16_t c) -> char16_t { return c == u'!' ? 0 : c; };
  std::string text = Run("type early\n");
  EXPECT_NE(text.find("type: no input field has the focus"), std::string::npos) << text;
  text = Run("tap NameField\ntype \"ぬくりん!\"\n");
  EXPECT_EQ(field.text(), "ぬくりん");
  EXPECT_NE(text.find("NameField: \"ぬくりん\""), std::string::npos) << text;
}

TEST_F(InputCommands, TextTypedIntoAPrivateFieldIsNotEchoed) {
  Image& box = test::MakeImage(canvas.gameObject(), "PasswordField", {0, 300}, {600, 100});
  InputField& field = box.gameObject().AddComponent<InputField>();
  field.privacy = InputPrivacy::Secret;
  const std::string text = Run("tap PasswordField\ntype hunter2secret\n");
  EXPECT_EQ(field.text(), "hunter2secret");
  // The driver echoes each command after "> ", so the secret must be masked there as well as in
  // the field's report.
  EXPECT_EQ(text.find("hunter2secret"), std::string::npos) << text;
  EXPECT_NE(text.find("> type ***"), std::string::npos) << text;
}

TEST_F(InputCommands, TreeShowsKindStateTextAndPosition) {
  ok.SetInteractable(false);
  okLabel.SetEnabled(false);
  std::string text = Run("tree OkButton\n");
  EXPECT_NE(text.find("OkButton [RectTransform at (540, 660) size 300x120] [Image no sprite] [Button not interactable]"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Label [RectTransform at (540, 660) size 300x120] [Text disabled \"OK\"]"), std::string::npos) << text;
}

}  // namespace
}  // namespace nk
