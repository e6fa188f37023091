/*
 * Checks a countdown against a hand-moved clock, covering pauses, clock changes and lengths below
 * zero.
 */
#include "platform/core/Deadline.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

struct Fields {
  DateTime end;
  int length = 0;
  float left = 0;
  bool paused = false;
  // Declared last, so the four fields it is built from are initialised first.
  Deadline deadline{end, length, left, paused};
};

TEST(Deadline, CountsDownPausesAndResumesOnTheDevicesClock) {
  ManualClock clock;
  Fields f;
  f.deadline.Start(clock, 1500);
  EXPECT_DOUBLE_EQ(f.deadline.Left(clock), 1500);
  clock.Advance(600);
  EXPECT_DOUBLE_EQ(f.deadline.Left(clock), 900);
  f.deadline.Pause(clock);
  clock.Advance(3600);
  // Pausing again an hour later must keep the 1500 - 600 = 900 seconds already held.
  f.deadline.Pause(clock);
  EXPECT_DOUBLE_EQ(f.deadline.Left(clock), 900) << "a pause holds the time left";
  f.deadline.Resume(clock);
  clock.Advance(100.5);
  // Resuming a running countdown must change nothing: 900 - 100.5 leaves 799.5, where a restart
  // from the held time would give 900.
  f.deadline.Resume(clock);
  EXPECT_DOUBLE_EQ(f.deadline.Left(clock), 799.5);
  EXPECT_FALSE(f.deadline.Passed(clock));
  clock.Advance(800);
  EXPECT_TRUE(f.deadline.Passed(clock));
}

TEST(Deadline, TheTimeLeftIsTheWholeDifferenceAndNeverMoreThanTheLength) {
  struct Case {
    double moved;  // seconds the device clock moves after a start of 1500 s
    double left;
  };
  const Case cases[] = {
      {-7200, 1500},         // set back two hours: not longer than the length
      {-1, 1500},
      {1499.5, 0.5},
      {1500 + 3 * 3600, -3 * 3600},  // three hours past: hours count
      {1500 + 86400 + 61, -86461},   // and days
  };
  for (const Case& c : cases) {
    ManualClock clock;
    Fields f;
    f.deadline.Start(clock, 1500);
    // Sets the clock outright, since some cases move it backwards. At -7200 the plain difference
    // would be 8700 seconds, which is capped at the length of 1500.
    clock.SetUnixMicros(clock.UnixMicros() + static_cast<std::int64_t>(c.moved * 1e6));
    EXPECT_DOUBLE_EQ(f.deadline.Left(clock), c.left) << c.moved;
  }
  ManualClock clock;
  Fields f;
  f.deadline.Start(clock, -5);
  EXPECT_DOUBLE_EQ(f.deadline.Left(clock), 0) << "a negative length starts at 0";
}

}  // namespace
}  // namespace nk
