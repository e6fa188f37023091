/*
 * Turns the captions into a style and a temperature, then picks a rule by the gap between bath and
 * bed. A late bath or a gap of up to 90 minutes asks for cooler water, a gap of 420 or more takes
 * a fixed length, and the range between mostly uses the linear formulas. Each branch only settles
 * the kind, the length and, for cooler water, the first advice; the switch at the end writes the
 * remaining texts from these.
 */
#include "bath/BathPrivateMacro.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/text/Rounding.h"

namespace nk {
namespace {

// The values are the row numbers of the tables below. Shower has no row, so it must be sorted out
// before a table is read.
enum class Style { Full = 0, Half = 1, Mist = 2, Shower = 3 };

struct Pair {
  float a;
  float b;
};

// Slope per minute of gap and constant in minutes, by style (full, half, mist) and
// temperature (38, 39, 40, and 41 and 42 alike).
constexpr std::array<std::array<Pair, 4>, 3> kCoefficients = {{
    {{{0.0553f, 9.609f}, {0.046f, 7.9991f}, {0.0394f, 6.8512f}, {0.0345f, 5.9914f}}},
    {{{0.0972f, 16.896f}, {0.0803f, 13.953f}, {0.0684f, 11.883f}, {0.0596f, 10.348f}}},
    {{{0.0498f, 8.6508f}, {0.0415f, 7.209f}, {0.0356f, 6.1791f}, {0.0311f, 5.4068f}}},
}};
// The fixed lengths: each row's formula at 105 minutes (120 for the full bath at 38℃).
constexpr std::array<std::array<float, 4>, 3> kFixed = {{
    {16.245f, 12.8291f, 10.9882f, 9.6139f},
    {27.102f, 22.3845f, 19.065f, 16.606f},
    {13.8798f, 11.5665f, 9.9171f, 8.6723f},
}};

Style StyleOf(std::string_view caption) {
  if (caption == "半身浴") return Style::Half;
  if (caption == "ミスト浴") return Style::Mist;
  if (caption == "シャワー") return Style::Shower;
  return Style::Full;
}

int TemperatureOf(std::string_view caption) {
  for (int t = 38; t <= 41; ++t)
    if (caption == std::to_string(t) + "℃") return t;
  return 42;
}

// The column of a temperature: 38, 39, 40, then 41 and 42 together.
std::size_t Column(int temperature) { return static_cast<std::size_t>(std::min(temperature, 41) - 38); }

Pair PairOf(Style style, int temperature) { return kCoefficients[static_cast<std::size_t>(style)][Column(temperature)]; }

// For a full bath at 40℃ and a gap of 90: 0.0394 * 90 + 6.8512 = 10.397, shown as 10 minutes.
float Formula(Pair pair, int gap) { return pair.a * static_cast<float>(gap) + pair.b; }

// The gap the formulas take: itself below 120 minutes, else 105.
int Capped(int gap) { return gap < 120 ? gap : 105; }

}  // namespace

BathPlan BathPrivateMacro(const BathPlanInput& input) {
  BathPlan plan;
  const int bed = input.bedTime;
  const int bath = input.bathTime;
  const int gap = bed - bath;
  const Style style = StyleOf(input.style);
  const int chosen = TemperatureOf(input.temperature);
  plan.bestBathTimeZone = "心地よく眠るための\nあなたのベスト入浴時間は\n";
  if (bed >= 1560 && bed <= 1800) {
    plan.bestBathTimeZone.clear();
  } else {
    // Three hours before bed, cut to the whole hour: 23:30 is 1410, and (1410 - 180) / 60 gives
    // 20.
    plan.bestBathTimeZone += std::to_string(std::abs((bed - 180) / 60)) + "時頃です。";
  }

  const bool late = bath > kBathBreakTime;
  // A bath at exactly 23:00 is not late. A late one comes here however long the gap is, which is
  // why the formulas below still cap it.
  const bool lowering = late || gap <= 90;
  float length = 0;
  bool lowered = false;
  if (lowering) {
    plan.advice = late ? "入浴時刻が23：00をすぎています。夜遅くに入浴する場合はぬるめの入浴を心がけましょう。"
                       : "入浴後すぐ就寝する場合(1時間半以内)はぬるめの入浴を心がけましょう。";
    if (style == Style::Shower) {
      plan.kind = BathPlan::Kind::Shower;
    } else {
      plan.kind = BathPlan::Kind::Computed;
      if (chosen == 38) {
        plan.recommended = 38;
        // 38℃ is capped at 120 minutes here, for each style, instead of falling back to 105.
        length = Formula(PairOf(style, 38), std::min(gap, 120));
      } else if (chosen == 39) {
        plan.recommended = 39;
        length = Formula(PairOf(style, 39), Capped(gap));
      } else if (gap >= 75) {
        plan.recommended = 40;
        length = Formula(PairOf(style, 40), Capped(gap));
      } else {
        plan.recommended = 39;
        length = Formula(PairOf(style, 39), gap);
      }
      // True for 41 and 42, and for 40 when the gap is under 75; it selects the text that names
      // both temperatures.
      lowered = chosen != 38 && chosen != plan.recommended;
    }
  } else if (gap >= 420) {
    if (style == Style::Shower) {
      plan.kind = BathPlan::Kind::Shower;
    } else {
      plan.kind = BathPlan::Kind::LongGap;
      length = kFixed[static_cast<std::size_t>(style)][Column(chosen)];
    }
  } else if (style == Style::Shower) {
    plan.kind = BathPlan::Kind::Shower;
  } else {
    plan.kind = BathPlan::Kind::Computed;
    // Gaps of 91 to 104 with hot water skip the formula. 41℃ has no figure for the half and mist
    // baths; the rest take the fixed length, such as 16.606, so 17 minutes, for a half bath at
    // 42℃.
    if (chosen >= 41 && gap < 105) {
      const bool noData = chosen == 41 && (style == Style::Half || style == Style::Mist);
      if (noData) plan.kind = BathPlan::Kind::NoData;
      else length = kFixed[static_cast<std::size_t>(style)][Column(chosen)];
    } else if (style == Style::Full && chosen == 38) {
      // Only the full bath is capped at 120 here; the other styles at 38℃ go through Capped.
      length = Formula(PairOf(style, 38), gap < 120 ? gap : 120);
    } else {
      length = Formula(PairOf(style, chosen), Capped(gap));
    }
  }

  // Rounded before both uses, so the text and the timer's length agree.
  length = RoundHalfEven(length);
  const std::string minutes = std::to_string(static_cast<int>(length));
  const std::string chosenText = std::to_string(chosen);
  // Only the cooler-water branch sets plan.recommended; elsewhere it is still the default 42, so
  // those texts name the chosen temperature.
  const std::string recommendedText = std::to_string(plan.recommended);
  switch (plan.kind) {
    case BathPlan::Kind::Computed:
      plan.bestTime = length;
      if (lowering) {
        if (lowered) {
          plan.temperatureAdvice = "ご希望の入浴温度は" + chosenText +
                                   (late ? "℃ですが23時以降の入浴なので、低めの温度" : "℃ですが入浴後すぐの就寝なので、低めの温度") +
                                   recommendedText + "℃をお勧めします。";
        } else {
          plan.temperatureAdvice =
              late ? "23時以降の入浴なので,低めの温度をお勧めします。" : "入浴後すぐの就寝なので,低めの温度をお勧めします。";
        }
        plan.timeAdvice = "入浴温度" + recommendedText + "℃で入浴時間は" + minutes + "分がお勧めです。";
        return plan;
      }
      plan.advice = "入浴温度" + chosenText + "℃であれば";
      plan.temperatureAdvice = "入浴時間は" + minutes + "分がお勧めです。";
      return plan;
    case BathPlan::Kind::LongGap:
      plan.bestTime = length;
      plan.advice = "入浴温度" + chosenText + "℃であれば";
      plan.temperatureAdvice = "入浴時間は" + minutes + "分がお勧めです。";
      plan.timeAdvice = "入浴から就寝まで空けすぎず\n眠くなったら早めに寝ましょう";
      return plan;
    case BathPlan::Kind::Shower:
      plan.bestTime = 0;
      if (lowering) {
        plan.timeAdvice = "シャワー利用のため入浴時間はご案内対象外となります";
        return plan;
      }
      plan.timeAdvice = "シャワー利用のため入浴時間はご案内対象外となります。";
      return plan;
    case BathPlan::Kind::NoData:
      plan.bestTime = 0;
      plan.temperatureAdvice = "該当データがありません。";
      plan.timeAdvice = "該当データがありません。";
      return plan;
  }
  return plan;
}

}  // namespace nk
