/*
 * Checks when a local notification is handed to the phone and taken back as the app leaves and
 * returns. The fixture builds an engine with a save record, an encrypted one-entry text table and
 * the notice, then steps once so that start-up is over. A test then changes a gate or the time
 * left, drives focus and pause, and compares the plugin calls kept by the recording bridge. The
 * time left comes from the fixture's own field, so it does not fall as the clock moves.
 */
#include "foundation/notice/BackgroundNotice.h"

#include <gtest/gtest.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/NotificationBridge.h"
#include "platform/device/RecordingNotificationBridge.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

JavaCall Plugin(const char* method, std::vector<JavaValue> args) {
  return JavaCall{"jp.co.brannik.plugin.LocalNotificationController", method, std::move(args)};
}

class BackgroundNoticeTest : public ::testing::Test {
 protected:
  // The data folder is set before the repository component exists, because its start-up load in
  // the first step works on that folder. The text table and the notice's own fields are also in
  // place before that step.
  BackgroundNoticeTest() {
    SettingsService::Of(engine).settings.dataFolder = folder.path().string();
    Scene& scene = engine.scenes().active();
    user = &scene.CreateObject("RepositoryManager").AddComponent<RepositoryManager>().userInformationRepository;
    const std::vector<std::uint8_t> file = Encryption::Of(engine).EncryptStringToBytes(
        "key,value\r\npush_notification_bathing_3,お風呂の時間、終わったよ\r\n");
    DataTableManager::Create(scene, [file] { return file; });
    notice = &scene.CreateObject("BathMode").AddComponent<BackgroundNotice>();
    notice->id = "100000";
    notice->textKey = "push_notification_bathing_3";
    notice->secondsLeft = [this] { return left; };
    engine.Step(kFrame);
    // Drops whatever start-up recorded, so a test can compare the whole call list.
    recorder().Clear();
  }
  RecordingNotificationBridge& recorder() { return *NotificationBridge::Of(engine).recorder(); }
  // The app leaves as a phone's does (the focus, then the pause) and comes back.
  void Away(double seconds) {
    engine.SetFocused(false);
    engine.SetPaused(true);
    engine.clock().OnStep(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
    engine.Step(kFrame);
  }

  testing::TempFolder folder;
  Engine engine;
  UserInformationRepository* user = nullptr;
  BackgroundNotice* notice = nullptr;
  std::optional<double> left = 1499.7;
};

TEST_F(BackgroundNoticeTest, ScheduledOnceAsTheAppLeavesAndCancelledAsItReturns) {
  engine.SetFocused(false);
  left = 1000;  // read once: the pause that follows the focus loss schedules nothing more
  engine.SetPaused(true);
  EXPECT_TRUE(notice->scheduled());
  engine.SetPaused(false);
  EXPECT_FALSE(notice->scheduled());
  engine.SetFocused(true);
  // 1499.7 is cut to 1499 seconds, which is 24 minutes 59 seconds; a second reading at the pause
  // would have given 16 and 40. The single cancel belongs to the unpause, and the regained focus
  // adds no other.
  const std::vector<JavaCall> expected = {
      Plugin("AddTime", {std::string("100000"), std::string("お風呂の時間、終わったよ"), 0, 0, 0, 24, 59, std::string("alarm")}),
      Plugin("CancelNotification", {std::string("100000"), std::string("お風呂の時間、終わったよ"), std::string("alarm")}),
  };
  EXPECT_EQ(recorder().calls(), expected);
}

TEST_F(BackgroundNoticeTest, TheSpanKeepsItsHoursAndDays) {
  left = 90061.9;
  engine.SetFocused(false);
  ASSERT_EQ(recorder().calls().size(), 1u);
  const std::vector<JavaValue>& args = recorder().calls()[0].args;
  // 90061 = 86400 + 3600 + 60 + 1, so after the leading 0 come one day, one hour, one minute and
  // one second.
  EXPECT_EQ((std::vector<JavaValue>(args.begin() + 2, args.begin() + 7)), (std::vector<JavaValue>{0, 1, 1, 1, 1}));
}

TEST_F(BackgroundNoticeTest, NothingIsScheduledWhenAGateIsShut) {
  struct Case {
    const char* what;
    int all, alarm;
    std::optional<double> left;
    const char* key;
  };
  // Each row spoils one condition and leaves the others good, so a call can be blamed on that
  // row's gate. 0.9 fails because it holds no whole second, and the last key has no line in the
  // fixture's table.
  const Case cases[] = {
      {"all notifications off", 0, 1, 1500, "push_notification_bathing_3"},
      {"alarm notifications off", 1, 0, 1500, "push_notification_bathing_3"},
      {"nothing to announce", 1, 1, std::nullopt, "push_notification_bathing_3"},
      {"less than a whole second", 1, 1, 0.9, "push_notification_bathing_3"},
      {"the time has passed", 1, 1, -30, "push_notification_bathing_3"},
      {"no text for the companion", 1, 1, 1500, "push_notification_bathing_9"},
  };
  for (const Case& c : cases) {
    user->allNotification = c.all;
    user->alarmNotification = c.alarm;
    left = c.left;
    notice->textKey = c.key;
    Away(600);
    EXPECT_TRUE(recorder().calls().empty()) << c.what;
    EXPECT_FALSE(notice->scheduled()) << c.what;
  }
}

TEST_F(BackgroundNoticeTest, AClosedScreenSchedulesNothingButKeepsWhatItScheduled) {
  engine.SetFocused(false);
  // With its object inactive, the notice gets no cancel when focus returns. A later trip away
  // neither schedules it again nor cancels it.
  notice->gameObject().SetActive(false);
  engine.SetFocused(true);
  EXPECT_TRUE(notice->scheduled()) << "the notice stays for its moment";
  recorder().Clear();
  Away(60);
  EXPECT_TRUE(recorder().calls().empty());
}

}  // namespace
}  // namespace nk
