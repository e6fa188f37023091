// The rules of the personalised bath plan: from the planned bath time and bedtime (minutes
// after 00:00 on the 0-30 hour scale) and the captions of the chosen style and water
// temperature, the best bath hour, three lines of advice and the recommended bath length in
// whole minutes (0: none). A pure function of its input; the plan's screens show its lines
// and time their bath by its length.
#pragma once

#include <string>
#include <string_view>

namespace nk {

struct BathPlanInput {
  int bathTime = 0;
  int bedTime = 0;
  // "全身浴", "半身浴", "ミスト浴" or "シャワー".
  std::string_view style;
  // "42℃" to "38℃".
  std::string_view temperature;
};

struct BathPlan {
  // The kinds of result: a computed length, a long gap (length and a hint), a shower (no
  // length) and no data.
  enum class Kind { Computed = 0, LongGap = 100, Shower = 200, NoData = -100 };

  std::string bestBathTimeZone;
  std::string advice;
  std::string temperatureAdvice;
  std::string timeAdvice;
  float bestTime = 0;
  Kind kind = Kind::LongGap;
  // The recommended water temperature in degrees.
  int recommended = 42;

  bool operator==(const BathPlan&) const = default;
};

// Bath times after this (23:00) are late.
inline constexpr int kBathBreakTime = 1380;

// The input's captions must be among the lists'; any other is read as the first of its list
// ("全身浴", "42℃").
BathPlan BathPrivateMacro(const BathPlanInput& input);

}  // namespace nk
