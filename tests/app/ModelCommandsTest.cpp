// The home model through the headless driver, on the build's own companions: created from
// the built-in resources and the catalog, placed, dressed, tapped.
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

struct ModelCommands : ::testing::Test {
  std::ostringstream out;
  // Declared before the app, whose settings point into it, so the folder is removed only after the
  // app is destroyed.
  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  HeadlessDriver driver{app, out};

  std::string Run(const std::string& script) {
    std::istringstream in(script);
    exitCode = driver.Run(in);
    // The stream is not emptied between calls: a second Run would return the earlier output too.
    return out.str();
  }
  int exitCode = -1;
};

TEST_F(ModelCommands, CreatePlaceDressAndTapTheHomeModel) {
  app.Start();
  // The model commands come after "until scene Home" because goto only begins the change of scene.
  // The plain "model" lines print the state at that point, after the dressing and again after the
  // change of colour.
  const std::string text = Run(
      "wait 0.5\ngoto Home\nuntil scene Home\n"
      "model create 2 2\nmodel point MenuCenter\nmodel motion 4\nmodel expression 1\nmodel accessory 2 210\n"
      "wait 0.5\nmodel\nmodel tap Head\nmodel tap Body\nmodel tap 20 20\n"
      "model colour 202\nmodel\nmodel create 9\nquit\n");
  EXPECT_NE(text.find("model: 02010201 created"), std::string::npos) << text;
  EXPECT_NE(text.find("model: 02010201 point MenuCenter image at 0, 420"), std::string::npos) << text;
  EXPECT_NE(text.find("motion 4 (chara02_004)"), std::string::npos) << text;
  EXPECT_NE(text.find("Param00020101"), std::string::npos) << "the worn hairband: " << text;
  // The colon and line break tie the match to the end of a result line, so the echoed command
  // "model tap Head" cannot satisfy it.
  EXPECT_NE(text.find(": Head\n"), std::string::npos) << text;
  EXPECT_NE(text.find(": Body\n"), std::string::npos) << text;
  EXPECT_NE(text.find("model tap at 20, 20: no part"), std::string::npos) << text;
  EXPECT_NE(text.find("model: 02010101 created"), std::string::npos) << "the yukata, from the catalog: " << text;
  EXPECT_NE(text.find("error: model create: no model for character 9"), std::string::npos) << text;
  // Creating character 9 fails, yet the failure does not hide the earlier results: their lines are
  // checked above and the exit code alone tells of the error.
  EXPECT_EQ(exitCode, 1) << "the one error";
}

}  // namespace
}  // namespace nk
