#include "foundation/persist/UserInformationRepository.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Now.h"

namespace nk {
namespace {

TEST(UserInformationRepository, CalTimerCountsOnlyMinutesSecondsAndMilliseconds) {
  struct Case {
    double secondsAhead;
    int saveTime;
    float expected;
    int elapsed;
  };
  const Case cases[] = {
      {90, 600, 90, 510},
      {3610, 600, 10, 590},       // one hour and ten seconds: the hour is not counted
      {90061.25, 0, 61.25f, -61},  // a day, an hour, a minute, a second and a quarter
      {0.5, 10, 0.5f, 10},
      {-90, 600, -90, 690},       // past: negative
      {-3605, 60, -5, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAhead);
    ManualClock clock;
    UserInformationRepository u;
    u.saveTime = c.saveTime;
    u.alarmTime = LocalNow(clock).AddSeconds(c.secondsAhead);
    EXPECT_FLOAT_EQ(u.CalTimer(clock), c.expected);
    EXPECT_EQ(u.elapsedTime, c.elapsed);
  }
}

TEST(UserInformationRepository, CalTimerFollowsTheEngineClock) {
  Engine engine;
  UserInformationRepository u;
  u.saveTime = 600;
  u.alarmTime = LocalNow(engine.clock()).AddSeconds(90);
  engine.StepSeconds(30);
  EXPECT_NEAR(u.CalTimer(engine.clock()), 60, 0.05);
  EXPECT_NEAR(u.elapsedTime, 540, 1);
}

TEST(UserInformationRepository, ServerNowTimeKeepsTheServersLeadAsTheDeviceClockRuns) {
  ManualClock clock(ManualClock::kDefaultStartUnixMicros, 9 * 60);
  UserInformationRepository u;
  // Before any log-in the app's "now" is the device's local time.
  EXPECT_EQ(u.serverNowTime(clock), LocalNow(clock));
  EXPECT_EQ(u.login_Elapsed_Time(clock), LocalNow(clock) - DateTime());

  // A log-in whose server time is one hour ahead of the device.
  u.localLoginTime = LocalNow(clock);
  u.serverLoginTime = LocalNow(clock).AddHours(1).WithKind(DateTimeKind::Unspecified);
  EXPECT_EQ(u.serverNowTime(clock), DateTime(2026, 1, 1, 10, 0, 0));
  clock.Advance(2 * 3600 + 30.5);
  EXPECT_EQ(u.login_Elapsed_Time(clock), TimeSpan::FromSeconds(2 * 3600 + 30.5));
  EXPECT_EQ(u.serverNowTime(clock), DateTime(2026, 1, 1, 12, 0, 30, 500));
  EXPECT_EQ(u.serverNowTime(clock) - LocalNow(clock), TimeSpan::FromHours(1));
}

TEST(UserInformationRepository, ProgressProperty) {
  UserInformationRepository u;
  EXPECT_EQ(u.Progress(), TutorialProgress::Start);
  u.SetProgress(TutorialProgress::FirstStart);
  EXPECT_EQ(u.progress, TutorialProgress::FirstStart);
}

}  // namespace
}  // namespace nk
