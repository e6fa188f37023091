/*
 * Checks how readings of a step counter are split over days. AccountSteps takes the last tally,
 * the counter's new total and the time, and returns the uploads for the server, the tally to pass
 * in next time and the texts for the screen. Within a day the tally's baseline stays put and
 * today's steps are the total less the baseline. On a new day the steps since the baseline go to
 * the days gone by, and the total becomes the new baseline. The distance helpers are tested apart,
 * up to the largest int.
 */
#include "life_tools/steps/StepAccounting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nk {
namespace {

const DateTime kNever;

// Joins the uploads in their order into one string to compare; each ends with a space, hence the
// trailing space in the expected texts.
std::string Uploads(const StepAccount& account) {
  std::string text;
  for (const StepUpload& u : account.uploads) text += u.date + "=" + std::to_string(u.steps) + " ";
  return text;
}

TEST(StepAccounting, TheThreeCasesOfAReading) {
  struct Case {
    const char* what;
    // A tally lists the baseline total, the time of the last reading and today's steps, in that
    // order.
    StepTally last;
    int total;
    DateTime now;
    const char* uploads;
    StepTally after;
    const char* stepsText;
    const char* distanceText;
  };
  const DateTime tenth(2026, 3, 10, 20, 0, 0), eleventh(2026, 3, 11, 8, 0, 0);
  // Same day: 3500 - 3000 = 500, and the baseline stays 3000. A total below the baseline means the
  // counter restarted: today's 500 are kept, or on a new day the whole total, 400, is what gets
  // uploaded. Three days missed: (10000 - 1000) / 3 = 3000 each; with 10 steps each day gets 3 and
  // the remainder of 1 is dropped.
  const Case cases[] = {
      {"first reading", {0, kNever, 0}, 3000, tenth, "2026-03-10=3000 ", {0, tenth, 3000}, "3,000歩", "1.8ｋｍ"},
      // The screen accounts at once and again as the fresh total comes: the first reading's
      // steps stay today's.
      {"the first reading read again", {0, tenth, 3000}, 3000, tenth.AddHours(1), "2026-03-10=3000 ",
       {0, tenth.AddHours(1), 3000}, "3,000歩", "1.8ｋｍ"},
      {"same day", {3000, tenth, 0}, 3500, tenth.AddHours(1), "2026-03-10=500 ", {3000, tenth.AddHours(1), 500}, "500歩",
       "0.3ｋｍ"},
      {"counter started again", {3000, tenth, 500}, 200, tenth.AddHours(1), "2026-03-10=500 ",
       {3000, tenth.AddHours(1), 500}, "500歩", "0.3ｋｍ"},
      {"next morning: the whole span goes to the day before", {1000, tenth, 800}, 7000, eleventh, "2026-03-10=6000 ",
       {7000, eleventh, 0}, "0歩", "0ｋｍ"},
      {"three missed days", {1000, DateTime(2026, 3, 7, 22, 0, 0), 0}, 10000, tenth,
       "2026-03-07=3000 2026-03-08=3000 2026-03-09=3000 ", {10000, tenth, 0}, "0歩", "0ｋｍ"},
      {"a span that does not divide", {0, DateTime(2026, 3, 7, 22, 0, 0), 0}, 10, tenth,
       "2026-03-07=3 2026-03-08=3 2026-03-09=3 ", {10, tenth, 0}, "0歩", "0ｋｍ"},
      {"a new day after the counter started again", {9000, tenth, 100}, 400, eleventh, "2026-03-10=400 ",
       {400, eleventh, 0}, "0歩", "0ｋｍ"},
      {"midnight starts the day, not 04:00", {1000, tenth, 0}, 1600, DateTime(2026, 3, 11, 0, 0, 0),
       "2026-03-10=600 ", {1600, DateTime(2026, 3, 11, 0, 0, 0), 0}, "0歩", "0ｋｍ"},
      // The clock set back two days: today's count from the kept baseline, no date before
      // today, nothing lost.
      {"clock set back", {5000, DateTime(2026, 3, 12, 9, 0, 0), 700}, 5900, tenth, "2026-03-10=900 ",
       {5000, tenth, 900}, "900歩", "0.5ｋｍ"},
      {"clock set back after the counter started again", {5000, DateTime(2026, 3, 12, 9, 0, 0), 700}, 300, tenth,
       "2026-03-10=300 ", {0, tenth, 300}, "300歩", "0.2ｋｍ"},
  };
  // Each case starts from its own tally, so the cases do not depend on their order.
  for (const Case& c : cases) {
    const std::optional<StepAccount> account = AccountSteps(c.last, c.total, c.now);
    // Stops the test before the empty optional would be read below.
    ASSERT_TRUE(account) << c.what;
    EXPECT_EQ(Uploads(*account), c.uploads) << c.what;
    EXPECT_EQ(account->tally.stepsCount, c.after.stepsCount) << c.what;
    EXPECT_EQ(account->tally.stepsCountDate, c.after.stepsCountDate) << c.what;
    EXPECT_EQ(account->tally.todaysStepsCount, c.after.todaysStepsCount) << c.what;
    EXPECT_EQ(account->stepsText, c.stepsText) << c.what;
    EXPECT_EQ(account->distanceText, c.distanceText) << c.what;
  }
}

// A total of 0 gives no account at all, even on a new day or with an empty tally, so there is
// nothing to upload and no new tally to replace the old one.
TEST(StepAccounting, AZeroTotalIsNoReading) {
  EXPECT_FALSE(AccountSteps({3000, DateTime(2026, 3, 10, 20, 0, 0), 500}, 0, DateTime(2026, 3, 11, 8, 0, 0)));
  EXPECT_FALSE(AccountSteps({}, 0, DateTime(2026, 3, 11, 8, 0, 0)));
}

TEST(StepAccounting, DistancesInBothFormatsPastThirtyTwoBits) {
  struct Case {
    int steps;
    const char* text;
    std::int64_t whole;
  };
  // A step counts as 60 cm: 12345 steps are 7407 m, shown as 7.4 and 7 whole kilometres. 35791395
  // x 60 = 2147483700 no longer fits 32 bits, so the product needs a wider type.
  const Case cases[] = {
      {0, "0.0ｋｍ", 0},
      {1234, "0.7ｋｍ", 0},
      {12345, "7.4ｋｍ", 7},
      {1666, "1.0ｋｍ", 0},  // 0.9996 rounds up in the text, stays 0 in whole kilometres
      {35791395, "21474.8ｋｍ", 21474},  // steps x 60 just above 2^31
      {2147483647, "1288490.2ｋｍ", 1288490},
  };
  for (const Case& c : cases) {
    // The text rounds to one decimal while the whole kilometres are cut off, so the two can differ
    // for the same steps.
    EXPECT_EQ(DistanceText(c.steps), c.text) << c.steps;
    EXPECT_EQ(WholeKilometres(c.steps), c.whole) << c.steps;
  }
  EXPECT_EQ(StepsText(1234567), "1,234,567歩");
}

}  // namespace
}  // namespace nk
