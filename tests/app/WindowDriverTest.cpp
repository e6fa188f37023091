/*
 * Checks that opening a window fails with a readable reason when the display variables are unset,
 * restoring them afterwards.
 */
#include "app/driver/WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/App.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

// Unsets an environment variable for one test and puts it back after.
class ScopedUnset {
 public:
  explicit ScopedUnset(const char* name) : name_(name) {
    // Copied into a string before unsetenv, which may invalidate the pointer from getenv. A
    // variable that was not set leaves saved_ empty, so the destructor restores nothing.
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~ScopedUnset() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(WindowDriver, WithoutADisplayNoWindowOpensAndTheReasonIsSaid) {
  ScopedUnset x("DISPLAY"), wayland("WAYLAND_DISPLAY");
  EXPECT_FALSE(WindowDriver::DisplayPresent());
  testing::TempFolder folder;
  App app(testing::SettingsIn(folder), std::make_shared<ManualClock>());
  std::string error;
  EXPECT_FALSE(WindowDriver::Open(app, &error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
}  // namespace nk
