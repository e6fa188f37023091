// The running bath on a stepped device clock at 60 frames a second: the talk types, the
// timed lines of each companion, the end of the time, pauses, extensions and the bath time
// the record gets, with the talk box played by a stand-in whose lines take a few seconds.
#include "bath/BathCountdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bath/BathTopManager.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/core/Clock.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

// The talk box as the screen uses it: one line at a time, a new line takes over (the one it
// replaces ends without its callback), and a line ends after its length.
struct Bath {
  ManualClock clock;
  UserInformationRepository user;
  BathCountdown countdown{user};
  int companion = 3;
  bool armed = true;
  // What happened, in order: "SE", "dialog" and the keys of the lines started.
  std::vector<std::string> events;
  // The seconds since the start at which each event happened.
  std::vector<double> at;
  double t = 0;
  struct Talk {
    BathCountdown::Line line;
    double endsAt = 0;
  };
  std::optional<Talk> talking;

  // The length of a line: the counted-down line as the companion's takes (to zero and a
  // little past), the others four seconds.
  static double LengthOf(const std::string& key, int companion) {
    if (key.starts_with("bath_timer_countdown_"))
      return BathCountdown::kCountDownAt[static_cast<std::size_t>(companion - 1)] + 0.4;
    return 4;
  }
  void Note(std::string what) {
    events.push_back(std::move(what));
    at.push_back(t);
  }
  void Say(const BathCountdown::Line& line) {
    Note(line.key);
    talking = Talk{line, t + LengthOf(line.key, companion)};
  }
  void Ended(const BathCountdown::Line& line) {
    switch (line.after) {
      case BathCountdown::After::TalkEnd: return;
      case BathCountdown::After::CountDownEnd:
        if (auto closing = countdown.CountDownEnd(clock, companion)) Say(*closing);
        return;
      case BathCountdown::After::BathTimeEndDialog: Note("dialog"); return;
    }
  }
  void Start(int seconds, BATHSTYLE style = BATHSTYLE::SLOWLY, const char* from = "BathTimer") {
    user.bathStyle = style;
    BathCountdown::DeadlineOf(user).Start(clock, seconds);
    if (seconds == 0) user.saveTime = 0;
    countdown.Open(from, clock);
  }
  void Frame() {
    clock.Advance(kFrame);
    t += kFrame;
    if (talking && t >= talking->endsAt) {
      const Talk done = *talking;
      talking.reset();
      Ended(done.line);
    }
    const BathCountdown::Frame frame = countdown.Step(clock, armed, companion);
    if (frame.zeroSe) Note("SE");
    for (const BathCountdown::Line& line : frame.lines) Say(line);
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) Frame();
  }
  double Left() { return BathCountdown::DeadlineOf(user).Left(clock); }
};

TEST(BathCountdown, TheTalkTypeGrowsWithTheSetTime) {
  struct Case {
    int seconds;
    BathTalkType type;
  };
  const Case cases[] = {{0, BathTalkType::Type1},   {29, BathTalkType::Type1},  {30, BathTalkType::Type2},
                        {59, BathTalkType::Type2},  {60, BathTalkType::Type3},  {89, BathTalkType::Type3},
                        {90, BathTalkType::Type4},  {239, BathTalkType::Type4}, {240, BathTalkType::Type5},
                        {3599, BathTalkType::Type5}};
  for (const Case& c : cases) EXPECT_EQ(BathTalkTypeFor(c.seconds), c.type) << c.seconds;
  EXPECT_EQ(BathCountdown::ViewTime(125), "02:05");
  EXPECT_EQ(BathCountdown::TimerText(1499.99), "タイマー　24:59");
  EXPECT_EQ(BathCountdown::TimerText(-3), "タイマー　00:00");
}

TEST(BathCountdown, ASlowBathOfEachCompanionSaysEachLineOnceInOrderThenEnds) {
  for (int companion = 1; companion <= 5; ++companion) {
    SCOPED_TRACE(companion);
    Bath bath;
    bath.companion = companion;
    bath.Start(1500);
    bath.Run(1500 + 40);
    const std::string c = std::to_string(companion);
    const std::vector<std::string> expected = {"bath_timer_start_" + c, "bath_timer_startafter_" + c,
                                               "bath_timer_jsutbefore_" + c, "bath_timer_countdown_" + c, "SE",
                                               "bath_timer_end_" + c, "dialog"};
    ASSERT_EQ(bath.events, expected);
    // A moment is the second in which the whole seconds passed (or left) reach it.
    EXPECT_NEAR(bath.at[0], 29.5, 0.55);
    EXPECT_NEAR(bath.at[1], 179.5, 0.55);
    EXPECT_NEAR(bath.at[2], 1469.5, 0.55);
    EXPECT_NEAR(bath.at[3], 1499.5 - BathCountdown::kCountDownAt[static_cast<std::size_t>(companion - 1)], 0.55);
    EXPECT_NEAR(bath.at[4], 1500, 0.05);
    EXPECT_GE(bath.at[5], bath.at[4]) << "the closing line waits for the counted-down line";
    EXPECT_EQ(bath.user.totalBathTime, 1500);
    EXPECT_TRUE(bath.user.isSetting);
  }
}

TEST(BathCountdown, ShortBathsGetOnlyTheirLines) {
  Bath quick;  // 45 s: Type2, the countdown and the closing line
  quick.Start(45);
  quick.Run(70);
  EXPECT_EQ(quick.events, (std::vector<std::string>{"bath_timer_countdown_3", "SE", "bath_timer_end_3", "dialog"}));
  Bath shortest;  // 20 s: Type1, the closing line alone, at zero
  shortest.Start(20);
  shortest.Run(30);
  EXPECT_EQ(shortest.events, (std::vector<std::string>{"SE", "bath_timer_end_3", "dialog"}));
  EXPECT_NEAR(shortest.at[1], 20, 0.05);
}

TEST(BathCountdown, ALineWhoseMomentPassedUnseenIsNotCaughtUp) {
  Bath bath;
  bath.Start(600);
  bath.armed = false;  // the screen has not become active during the first minute
  bath.Run(60);
  bath.armed = true;
  bath.Run(600);
  EXPECT_EQ(bath.events.front(), "bath_timer_startafter_3") << "the line of 30 s is not caught up";
}

TEST(BathCountdown, APauseKeepsTheTimeLeftAcrossABathTopVisitAndAResume) {
  Bath bath;
  bath.Start(1200);
  bath.Run(599.5);
  ASSERT_EQ(bath.countdown.TogglePause(bath.clock), std::string(BathCountdown::kRestartLabel));
  const double left = bath.Left();
  EXPECT_NEAR(left, 600.5, 0.05);
  // On the bath top, long after the end time the bath would have had: no end is seen and
  // the time left is not overwritten.
  bath.user.isBathing = true;
  bath.clock.Advance(3600);
  EXPECT_FALSE(BathTopManager::TimerRanOut(bath.user, bath.clock));
  EXPECT_FALSE(bath.user.isSetting);
  EXPECT_FLOAT_EQ(bath.user.remainingTime, static_cast<float>(left));
  const BathCountdown::Opening back = bath.countdown.Open("BathTop", bath.clock);
  EXPECT_FALSE(back.timeUp);
  EXPECT_EQ(back.pauseLabel, BathCountdown::kRestartLabel);
  EXPECT_EQ(back.timerText, "タイマー　10:00");
  ASSERT_EQ(bath.countdown.TogglePause(bath.clock), std::string(BathCountdown::kPauseLabel));
  bath.Run(10);
  EXPECT_NEAR(bath.Left(), 590.5, 0.05);
}

TEST(BathCountdown, TheBathTopSeesARunningTimerEndOnce) {
  Bath bath;
  bath.Start(60);
  bath.user.isBathing = true;
  bath.clock.Advance(59);
  EXPECT_FALSE(BathTopManager::TimerRanOut(bath.user, bath.clock));
  bath.clock.Advance(1.5);
  EXPECT_TRUE(BathTopManager::TimerRanOut(bath.user, bath.clock));
  EXPECT_FALSE(BathTopManager::TimerRanOut(bath.user, bath.clock)) << "once";
  Bath untimed;
  untimed.Start(0, BATHSTYLE::SHOWER, "BathStyle");
  untimed.user.isBathing = true;
  untimed.clock.Advance(7200);
  EXPECT_FALSE(BathTopManager::TimerRanOut(untimed.user, untimed.clock));
}

// The time left is the whole difference to the end, never more than the set time: a clock
// set back by more than an hour does not drop its hours into minutes.
TEST(BathCountdown, AClockMovedByHoursNeitherWrapsNorStretchesTheTime) {
  Bath back;
  back.Start(600);
  back.clock.SetUnixMicros(back.clock.UnixMicros() - (65 * 60) * 1000000LL);
  EXPECT_NEAR(back.Left(), 600, 0.01);
  back.Frame();
  EXPECT_EQ(back.user.elapsedTime, 0);
  Bath ahead;
  ahead.Start(600);
  ahead.clock.SetUnixMicros(ahead.clock.UnixMicros() + (2 * 3600 + 30) * 1000000LL);
  ahead.Frame();
  EXPECT_EQ(ahead.events.front(), "SE") << "two hours later the time is up, not 30 s in";
  EXPECT_LT(ahead.Left(), -6000);
}

TEST(BathCountdown, ATimeUpSegmentIsCountedOnceThoughTheBathIsReopened) {
  Bath bath;
  bath.Start(1500);
  bath.Run(1510);
  ASSERT_EQ(bath.user.totalBathTime, 1500);
  const BathCountdown::Opening reopened = bath.countdown.Open("BathTop", bath.clock);
  EXPECT_TRUE(reopened.timeUp);
  EXPECT_EQ(reopened.timerText, "タイマー　00:00");
  EXPECT_EQ(bath.user.totalBathTime, 1500);
  bath.Run(30);
  EXPECT_EQ(std::count(bath.events.begin(), bath.events.end(), "bath_timer_end_3"), 1) << "one closing line";
}

// The bath time the record gets, by the way the bath went.
TEST(BathCountdown, TheRecordGetsTheTimeEachSegmentTook) {
  struct Case {
    const char* name;
    std::function<void(Bath&)> bathe;
    int expected;
    std::string_view next;
  };
  const auto end = [](Bath& b) {
    b.user.isBathEnd = true;
    b.Frame();  // the running screen stops the countdown before the confirmation closes
    b.Run(1);
  };
  const Case cases[] = {
      {"a slow bath that ran out", [](Bath& b) { b.Start(1500); b.Run(1520); }, 1500, "BathAnnser"},
      {"with a 5-minute extension that ran out too",
       [](Bath& b) {
         b.Start(1500);
         b.Run(1520);
         b.countdown.Extend(b.clock, 300);
         b.countdown.Open("BathExtension", b.clock);
         b.Run(320);
       },
       1800, "BathAnnser"},
      {"extended 4 minutes into a 10-minute bath",
       [](Bath& b) {
         b.Start(600);
         b.Run(240);
         b.countdown.Extend(b.clock, 300);
         b.countdown.Open("BathExtension", b.clock);
         b.Run(320);
       },
       540, "BathAnnser"},
      {"a 10-minute bath ended after 4 minutes",
       [&end](Bath& b) {
         b.Start(600);
         b.Run(240);
         end(b);
       },
       240, "BathAnnser"},
      {"a shower", [&end](Bath& b) { b.Start(0, BATHSTYLE::SHOWER, "BathStyle"); b.Run(300); end(b); }, 0, "BathAnnser"},
      {"an untimed slow bath", [&end](Bath& b) { b.Start(0, BATHSTYLE::SLOWLY, "BathTimer"); b.Run(300); end(b); }, 0,
       "BathTimerAgain"},
      {"resumed after a restart (style lost) and ended early",
       [&end](Bath& b) {
         b.Start(600);
         b.Run(100);
         b.user.bathStyle = static_cast<BATHSTYLE>(0);
         b.countdown.Open("HomeMenu", b.clock);
         b.Run(100);
         end(b);
       },
       0, "BathAnnser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bath bath;
    c.bathe(bath);
    EXPECT_EQ(bath.countdown.Finish(bath.clock), c.next);
    // The time passed in a segment counts its whole seconds as the countdown shows them.
    EXPECT_NEAR(bath.user.totalBathTime, c.expected, 1);
  }
}

TEST(BathCountdown, AnEndConfirmedEarlyFreezesTheCountdown) {
  Bath bath;
  bath.Start(600);
  bath.Run(240);
  bath.user.isBathEnd = true;
  bath.Frame();
  EXPECT_TRUE(bath.user.isPause);
  bath.Run(60);
  EXPECT_NEAR(bath.Left(), 360, 0.1) << "the time stops while the confirmation closes";
}

}  // namespace
}  // namespace nk
