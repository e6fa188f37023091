/*
 * Feeds short scripts to the headless driver and checks its screenshot command by the file
 * written, the text printed and the value Run returns. The picture comes out at 1080x1920 whatever
 * size the screen has, and a command that fails does not stop the lines after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Screen.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

struct ScreenshotFixture : ::testing::Test {
  std::ostringstream out;
  testing::TempFolder folder;
  // The order of these members matters: the app needs the folder, and the driver needs the app and
  // the stream, so each is built after what it uses.
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  HeadlessDriver driver{app, out};

  int Run(const std::string& script) {
    std::istringstream in(script);
    return driver.Run(in);
  }
};

TEST_F(ScreenshotFixture, WritesTheScreenAtTheReferenceResolution) {
  app.Start();
  const auto file = folder.path() / "menu.png";
  Screen::Of(app.engine()).SetSize(540, 960);
  ASSERT_EQ(Run("wait 0.5\ngoto Example2\nwait 1.5\nscreenshot " + file.string() + "\n"), 0) << out.str();
  EXPECT_NE(out.str().find("screenshot " + file.string() + ": 1080x1920"), std::string::npos) << out.str();
  auto shot = PngCodec::Read(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1080);
  EXPECT_EQ(shot->height(), 1920);
  // The blue menu's backdrop at its top, where its picture is white and the tint shows as it is.
  const Rgba8 backdrop = shot->At(40, 40);
  EXPECT_NEAR(backdrop.r, 64, 3);
  EXPECT_NEAR(backdrop.g, 115, 3);
  EXPECT_NEAR(backdrop.b, 217, 3);
  EXPECT_EQ(backdrop.a, 255);
  // The screen keeps its own size.
  EXPECT_EQ(Screen::Of(app.engine()).width(), 540);
}

TEST_F(ScreenshotFixture, AFileThatCannotBeWrittenFailsTheRun) {
  app.Start();
  // Both lines fail, yet Run returns 1: it is a status, and errors() holds the count.
  EXPECT_EQ(Run("screenshot " + (folder.path() / "missing" / "shot.png").string() + "\nscreenshot\n"), 1);
  EXPECT_EQ(driver.errors(), 2);
  EXPECT_NE(out.str().find("error: screenshot: cannot write"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("error: screenshot: give one file name"), std::string::npos);
}

}  // namespace
}  // namespace nk
