// A bath survives the app being killed: its saved fields (the bathing flag, the set time, the
// end time, the time left and the pause) are written to the user record's save file and read
// by the next launch, which resumes the bath from the home with the right time left; the
// style and the collected time are lost, as they live in memory only.
#include <gtest/gtest.h>

#include <memory>

#include "bath/BathCountdown.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

// One launch of the app: an engine on the shared data folder with the repositories loaded.
struct Launch {
  explicit Launch(const testing::TempFolder& folder, std::int64_t unixMicros) {
    SettingsService::Of(engine).settings.dataFolder = folder.path().string();
    clock().SetUnixMicros(unixMicros);
    repositories = &engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
    repositories->LoadUserRepository();
  }
  ManualClock& clock() { return dynamic_cast<ManualClock&>(engine.clock()); }
  UserInformationRepository& user() { return repositories->userInformationRepository; }

  Engine engine;
  RepositoryManager* repositories = nullptr;
};

constexpr std::int64_t kMinute = 60'000'000;

TEST(BathRestart, AKilledBathResumesWithItsTimeLeft) {
  testing::TempFolder folder;
  std::int64_t now = 0;
  {
    Launch first(folder, ManualClock::kDefaultStartUnixMicros);
    UserInformationRepository& user = first.user();
    user.bathStyle = BATHSTYLE::SLOWLY;
    BathCountdown countdown(user);
    BathCountdown::DeadlineOf(user).Start(first.clock(), 600);
    countdown.Open("BathTimer", first.clock());
    first.clock().Advance(100);
    countdown.Step(first.clock(), true, 1);
    first.repositories->SaveUserRepository();
    now = first.clock().UnixMicros();
  }  // killed here: nothing more is saved

  Launch second(folder, now + 2 * kMinute);
  UserInformationRepository& user = second.user();
  EXPECT_TRUE(user.isBathing) << "the home asks whether to go back to it";
  EXPECT_EQ(static_cast<int>(user.bathStyle), 0);
  EXPECT_EQ(user.totalBathTime, 0);
  BathCountdown countdown(user);
  const BathCountdown::Opening opening = countdown.Open("HomeMenu", second.clock());
  EXPECT_TRUE(opening.returned);
  EXPECT_FALSE(opening.timeUp);
  EXPECT_EQ(opening.timerText, "タイマー　06:20");
  EXPECT_EQ(BathCountdown::DeadlineOf(user).Left(second.clock()), 380);
}

TEST(BathRestart, ABathWhoseEndPassedWhileKilledIsUpAtOnceWithItsWholeTime) {
  testing::TempFolder folder;
  std::int64_t now = 0;
  {
    Launch first(folder, ManualClock::kDefaultStartUnixMicros);
    BathCountdown countdown(first.user());
    BathCountdown::DeadlineOf(first.user()).Start(first.clock(), 600);
    countdown.Open("BathTimer", first.clock());
    first.repositories->SaveUserRepository();
    now = first.clock().UnixMicros();
  }
  Launch second(folder, now + 90 * kMinute);
  BathCountdown countdown(second.user());
  const BathCountdown::Opening opening = countdown.Open("HomeMenu", second.clock());
  EXPECT_TRUE(opening.timeUp) << "the time-up dialog at once, without sound or closing line";
  EXPECT_EQ(second.user().totalBathTime, 600);
  const BathCountdown::Frame frame = countdown.Step(second.clock(), true, 1);
  EXPECT_FALSE(frame.zeroSe);
  EXPECT_TRUE(frame.lines.empty());
  EXPECT_EQ(countdown.Finish(second.clock()), "BathAnnser") << "the style is lost: straight to the rating";
  EXPECT_EQ(second.user().totalBathTime, 600);
}

TEST(BathRestart, APausedBathStaysPausedWithItsTimeLeft) {
  testing::TempFolder folder;
  std::int64_t now = 0;
  {
    Launch first(folder, ManualClock::kDefaultStartUnixMicros);
    BathCountdown countdown(first.user());
    BathCountdown::DeadlineOf(first.user()).Start(first.clock(), 900);
    countdown.Open("BathTimer", first.clock());
    first.clock().Advance(600);
    countdown.TogglePause(first.clock());
    first.repositories->SaveUserRepository();
    now = first.clock().UnixMicros();
  }
  Launch second(folder, now + 120 * kMinute);
  BathCountdown countdown(second.user());
  const BathCountdown::Opening opening = countdown.Open("HomeMenu", second.clock());
  EXPECT_FALSE(opening.timeUp);
  EXPECT_EQ(opening.pauseLabel, BathCountdown::kRestartLabel);
  EXPECT_EQ(opening.timerText, "タイマー　05:00");
  countdown.TogglePause(second.clock());
  second.clock().Advance(60);
  EXPECT_NEAR(BathCountdown::DeadlineOf(second.user()).Left(second.clock()), 240, 0.01);
}

}  // namespace
}  // namespace nk
