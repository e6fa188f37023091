/*
 * Turns a running total into dated counts without touching storage, screen or network:
 * AccountSteps takes the saved tally and returns a new one, with the uploads and texts for the
 * caller to apply. The saved date picks the branch: never accounted, same date, clock set back, or
 * a later date.
 */
#include "life_tools/steps/StepAccounting.h"

#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"

namespace nk {
namespace {

constexpr std::int64_t kCentimetresPerStep = 60;
constexpr double kCentimetresPerKilometre = 100000;

std::string DateText(DateTime day) { return FormatDateTime(day, "yyyy-MM-dd"); }

}  // namespace

std::optional<StepAccount> AccountSteps(const StepTally& last, int total, DateTime now) {
  if (total <= 0) return std::nullopt;
  StepAccount account;
  StepTally& tally = account.tally;
  tally = last;
  tally.stepsCountDate = now;
  const DateTime today = now.Date();
  const auto shown = [&account](int steps) {
    account.stepsText = StepsText(steps);
    // The distance comes from account.steps, not from the argument, so account.steps must be set
    // before this is called.
    account.distanceText = DistanceText(account.steps);
  };
  if (last.stepsCountDate.Year() == 1) {
    account.steps = total;
    shown(total);
    account.uploads.push_back({DateText(today), total});
    // The whole total is today's, so today's baseline is 0: the next reading of the day
    // counts from there and keeps these steps.
    tally.todaysStepsCount = total;
    tally.stepsCount = 0;
    return account;
  }
  const DateTime lastDay = last.stepsCountDate.Date();
  if (lastDay == today) {
    // With a baseline of 5000, a total of 8200 gives 3200 steps today. If the total then drops to
    // 100, both the 3200 and the baseline stay as they are.
    if (total >= last.stepsCount) tally.todaysStepsCount = total - last.stepsCount;
    account.steps = tally.todaysStepsCount;
    shown(tally.todaysStepsCount);
    account.uploads.push_back({DateText(today), tally.todaysStepsCount});
    return account;
  }
  const int span = total >= last.stepsCount ? total - last.stepsCount : total;
  if (lastDay > today) {
    // Today's count from the kept baseline, as on the same date.
    tally.todaysStepsCount = span;
    // Keeps total minus baseline equal to span: the old baseline normally, or 0 when the counter
    // started again (total 300 under a baseline of 5000 gives span 300).
    tally.stepsCount = total - span;
    account.steps = span;
    shown(span);
    account.uploads.push_back({DateText(today), span});
    return account;
  }
  int days = 0;
  for (DateTime day = lastDay; day < today; day = day.AddDays(1)) ++days;
  // From a baseline of 1000 on the 1st to a total of 8000 on the 4th, 7000 steps over 3 days give
  // 2333 each for the 1st, 2nd and 3rd; the remaining step is dropped.
  account.steps = span > 0 && days > 0 ? span / days : span;
  for (DateTime day = lastDay; day < today; day = day.AddDays(1)) account.uploads.push_back({DateText(day), account.steps});
  tally.todaysStepsCount = 0;
  tally.stepsCount = total;
  account.stepsText = kNoStepsText;
  account.distanceText = kNoDistanceText;
  return account;
}

std::string StepsText(int steps) { return FormatNumber(steps, "#,##0") + "歩"; }

std::string DistanceText(int steps) {
  // Widened before multiplying: from 35,791,395 steps on, the product no longer fits in 32 bits.
  const std::int64_t centimetres = std::int64_t{steps} * kCentimetresPerStep;
  return FormatNumber(static_cast<double>(centimetres) / kCentimetresPerKilometre, "F1") + "ｋｍ";
}

std::int64_t WholeKilometres(int steps) {
  // 1666 steps are 99,960 cm and give 0; 1667 steps are 100,020 cm and give 1.
  return std::int64_t{steps} * kCentimetresPerStep / static_cast<std::int64_t>(kCentimetresPerKilometre);
}

}  // namespace nk
