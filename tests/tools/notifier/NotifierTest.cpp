#include "tools/notifier/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/device/DesktopNotificationBridge.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"

namespace nk::notifier {
namespace {

using Args = std::vector<JavaValue>;

JavaValue S(const char* text) { return std::string(text); }
JavaCall Plugin(const char* method, Args args) {
  return JavaCall{std::string(DesktopNotificationBridge::kClassName), method, std::move(args)};
}

// The app and the notifier side by side on one schedule file, each on its own stepped clock
// (both start at the same wall time). The app's bridge exists only while the app is "open".
struct Fixture {
  testing::TempFolder temp;
  std::filesystem::path file = temp.path() / "notifications.json";
  std::shared_ptr<ManualClock> appClock = std::make_shared<ManualClock>();
  Engine appEngine{appClock};
  std::unique_ptr<DesktopNotificationBridge> app;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{clock};
  std::vector<std::string> shown;
  std::vector<std::function<void(bool)>> answers;
  std::vector<std::string> launched;
  std::unique_ptr<Notifier> notifier;
  std::shared_ptr<const AudioClip> sound = AudioClip::FromSamples("SE_001", 8000, 1, std::vector<float>(8000, 0.1f));

  Fixture() {
    AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>());
    StartNotifier();
  }
  ~Fixture() {
    notifier.reset();
    app.reset();
  }
  void StartNotifier() {
    Notifier::Ports ports;
    ports.show = [this](const ScheduledNotification& n, std::function<void(bool)> answered) {
      shown.push_back(n.id + " " + n.text);
      answers.push_back(std::move(answered));
    };
    ports.launch = [this](const std::string& id) { launched.push_back(id); };
    notifier = std::make_unique<Notifier>(engine, file, std::move(ports), sound);
  }
  void OpenApp() {
    appClock->SetUnixMicros(clock->UnixMicros());
    app = std::make_unique<DesktopNotificationBridge>(appEngine, file);
  }
  void CloseApp() { app.reset(); }
  // The notifier's wall clock moves on in steps of a second, each a frame.
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock->Advance(1);
      engine.Step(testing::kFrame);
    }
  }
};

TEST(Notifier, DeliversADueAlarmWhileTheAppIsClosedAndStartsTheAppWithItsId) {
  Fixture f;
  f.OpenApp();
  // A one-shot alarm two minutes ahead, as the app arms it.
  f.app->CallStatic(Plugin("SetAlarm_Server", {S("310000"), S("おはよう！起きる時間だよ 07:00"), true, 0, 2, 0, S("alarm"), 0}));
  f.CloseApp();
  f.Pass(118);
  EXPECT_TRUE(f.shown.empty());
  EXPECT_FALSE(f.notifier->ringing());
  f.Pass(3);
  ASSERT_EQ(f.shown, std::vector<std::string>{"310000 おはよう！起きる時間だよ 07:00"});
  EXPECT_TRUE(f.notifier->ringing()) << "an alarm rings";
  EXPECT_TRUE(f.notifier->schedule().scheduled().empty()) << "a one-shot goes";

  // Opened from another thread's answer: the app starts with the id, the ring stops.
  f.answers[0](true);
  EXPECT_TRUE(f.launched.empty()) << "the answer waits for the loop";
  f.Pass(1);
  EXPECT_EQ(f.launched, std::vector<std::string>{"310000"});
  EXPECT_FALSE(f.notifier->ringing());

  // Delivered once: the file says so to the next reader too.
  f.Pass(60);
  EXPECT_EQ(f.shown.size(), 1u);
  f.OpenApp();
  EXPECT_TRUE(f.app->scheduled().empty());
}

TEST(Notifier, LeavesTheDeliveryToTheAppWhileItIsOpen) {
  Fixture f;
  f.OpenApp();
  f.app->CallStatic(Plugin("AddTime", {S("7000000"), S("最近会えなくてさみしいな"), 0, 0, 0, 0, 30, S("alarm")}));
  f.Pass(40);
  EXPECT_TRUE(f.shown.empty()) << "the app holds the schedule";
  f.appClock->Advance(40);
  f.appEngine.Step(testing::kFrame);
  ASSERT_EQ(f.app->shown().size(), 1u) << "the app delivers it itself";
  f.CloseApp();
  f.Pass(5);
  EXPECT_TRUE(f.shown.empty()) << "and only once";
}

TEST(Notifier, AnEntryCancelledByTheAppIsNeverDelivered) {
  Fixture f;
  f.OpenApp();
  f.app->CallStatic(Plugin("SetAlarm_Server", {S("320000"), S("アラームの時間です 06:30"), true, 0, 1, 0, S("alarm"), 0}));
  f.CloseApp();
  f.Pass(10);
  ASSERT_EQ(f.notifier->schedule().scheduled().size(), 1u);
  // The user switches the alarm off in the app; the notifier reads the file again.
  f.OpenApp();
  f.app->CallStatic(Plugin("CancelAlarmAll", {S("320000"), S("アラームの時間です 06:30"), S("alarm"), 5}));
  f.CloseApp();
  f.Pass(120);
  EXPECT_TRUE(f.shown.empty());
  EXPECT_TRUE(f.notifier->schedule().scheduled().empty());
}

TEST(Notifier, SurvivesItsOwnRestartAndDeliversARepeatOncePerRing) {
  Fixture f;
  f.OpenApp();
  // Every day, 30 s from now (the clock starts at 09:00 local): today's weekday flagged too.
  f.app->CallStatic(Plugin("SetAlarmRepeat_Server", {S("330000"), std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1},
                                                     S("おはよう"), true, 5, 0, 0, 30, S("alarm"), 0}));
  f.CloseApp();
  f.Pass(10);
  f.notifier.reset();  // stopped before the ring
  f.Pass(0);
  f.clock->Advance(60);
  f.StartNotifier();
  f.Pass(1);
  EXPECT_EQ(f.shown.size(), 1u) << "the ring missed while stopped comes once";
  f.notifier.reset();
  f.StartNotifier();
  f.Pass(60);
  EXPECT_EQ(f.shown.size(), 1u) << "not again after a restart";
  ASSERT_EQ(f.notifier->schedule().scheduled().size(), 1u) << "the repeat waits for tomorrow";
}

TEST(Notifier, AnUnansweredAlarmStopsRingingAfterItsTime) {
  Fixture f;
  f.OpenApp();
  f.app->CallStatic(Plugin("SetAlarm_Server", {S("310000"), S("アラームの時間です 07:00"), true, 0, 0, 5, S("alarm"), 0}));
  f.CloseApp();
  f.Pass(6);
  ASSERT_TRUE(f.notifier->ringing());
  f.Pass(static_cast<int>(Notifier::kRingSeconds) - 10);
  EXPECT_TRUE(f.notifier->ringing());
  f.Pass(15);
  EXPECT_FALSE(f.notifier->ringing());
  f.answers[0](false);
  f.Pass(1);
  EXPECT_TRUE(f.launched.empty()) << "dismissed: the app stays closed";
}

}  // namespace
}  // namespace nk::notifier
