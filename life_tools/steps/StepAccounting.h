// The step accounting: the step counter's running total turned into steps per calendar date
// (from midnight of the server time), against the saved tally of the last accounting (its
// baseline, the running total at the start of that day; its time; that day's steps).
// - Never accounted: the total is today's count, from a baseline of 0 (a baseline of the
//   total itself would take these steps back at the day's next reading).
// - The same date: today's count is the total above the baseline; a total below it (the
//   counter started again) keeps today's count.
// - A later date: the steps since the baseline (the whole total when the counter started
//   again) are shared out, truncated, over the dates from the last accounting's up to
//   yesterday; today starts at 0 from the current total.
// - An earlier date (the clock was set back): no date before today gets a share; the steps
//   since the baseline are today's, so no total is lost and no date gets a negative count.
// A total of 0 is no reading. Counts are 32-bit as the save file keeps them; the distance
// is computed in 64 bits (a step is 60 cm).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/DateTime.h"

namespace nk {

struct StepTally {
  int stepsCount = 0;
  // The zero date-time (year 1): never accounted.
  DateTime stepsCountDate;
  int todaysStepsCount = 0;
};

// One upload entry: a date "yyyy-MM-dd" and its whole count.
struct StepUpload {
  std::string date;
  int steps = 0;

  bool operator==(const StepUpload&) const = default;
};

struct StepAccount {
  StepTally tally;
  std::vector<StepUpload> uploads;
  // The working count: today's, or each shared-out date's on a new day.
  int steps = 0;
  // What the screen shows: today's steps and the distance of the working count; on a new
  // day "0歩" and "0ｋｍ".
  std::string stepsText;
  std::string distanceText;
};

// What the screen shows without a reading.
inline constexpr const char* kNoStepsText = "0歩";
inline constexpr const char* kNoDistanceText = "0ｋｍ";

// None for a total of 0 (or below): nothing changes and nothing is sent.
std::optional<StepAccount> AccountSteps(const StepTally& last, int total, DateTime now);

// "{0:#,##0}歩".
std::string StepsText(int steps);
// steps x 60 cm in km with one decimal place, followed by the full-width "ｋｍ".
std::string DistanceText(int steps);
// The same in whole kilometres, truncated (the calendar's day dialog).
std::int64_t WholeKilometres(int steps);

}  // namespace nk
