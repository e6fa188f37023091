// The personalised bath plan's rules over the stated examples and the boundaries of each
// branch: the four lines compared whole, and the length.
#include "bath/BathPrivateMacro.h"

#include <gtest/gtest.h>

#include <string>

namespace nk {
namespace {

constexpr const char* kHead = "心地よく眠るための\nあなたのベスト入浴時間は\n";
constexpr const char* kLate = "入浴時刻が23：00をすぎています。夜遅くに入浴する場合はぬるめの入浴を心がけましょう。";
constexpr const char* kShort = "入浴後すぐ就寝する場合(1時間半以内)はぬるめの入浴を心がけましょう。";
constexpr const char* kLong = "入浴から就寝まで空けすぎず\n眠くなったら早めに寝ましょう";
constexpr const char* kNoData = "該当データがありません。";

// Minutes since midnight, counting on past 24 hours: a bath at 18:00 and bed at At(24, 55) are
// 1080 and 1495, a gap of 415. Written as At(0, 55), bed would come before the bath.
int At(int hour, int minute) { return hour * 60 + minute; }
std::string Hour(int h) { return std::string(kHead) + std::to_string(h) + "時頃です。"; }
std::string Computed(int chosen) { return "入浴温度" + std::to_string(chosen) + "℃であれば"; }
std::string Minutes(int m) { return "入浴時間は" + std::to_string(m) + "分がお勧めです。"; }
// Takes the advised temperature, which may be below the chosen one: 42℃ at 23:30 expects 40 here,
// whereas Computed repeats the choice.
std::string Recommend(int recommended, int m) {
  return "入浴温度" + std::to_string(recommended) + "℃で入浴時間は" + std::to_string(m) + "分がお勧めです。";
}

TEST(BathPrivateMacro, EachBranchWritesItsLinesAndLength) {
  struct Case {
    const char* name;
    BathPlanInput in;
    std::string line1, line2, line3, line4;
    // Zero where the plan gives no length: the showers and the no-data cases.
    float bestTime;
  };
  // Cases sit five minutes apart around each limit of the gap: 90 is short and 95 computed, 415
  // computed and 420 long. The formula caps the gap, at 105 for 40℃ and 120 for 38℃, so a full
  // bath at 21:00 with bed at 23:30 expects 11 and 16 minutes. The expected hour is the bedtime's
  // hour less three, 22:55 giving 19, but bed at 02:00 expects 1.
  const Case cases[] = {
      {"computed, a gap of 150 counts as 105", {At(21, 0), At(23, 30), "全身浴", "40℃"},
       Hour(20), Computed(40), Minutes(11), "", 11},
      {"a gap of 115 counts as itself", {At(21, 0), At(22, 55), "全身浴", "40℃"}, Hour(19), Computed(40), Minutes(11), "", 11},
      {"full bath at 38℃, gap 100", {At(21, 0), At(22, 40), "全身浴", "38℃"}, Hour(19), Computed(38), Minutes(15), "", 15},
      {"full bath at 38℃, gap 150 counts as 120", {At(21, 0), At(23, 30), "全身浴", "38℃"}, Hour(20), Computed(38),
       Minutes(16), "", 16},
      {"41℃ under 105: the fixed length", {At(21, 0), At(22, 40), "全身浴", "41℃"}, Hour(19), Computed(41), Minutes(10), "", 10},
      {"half bath at 41℃ under 105: no data", {At(21, 0), At(22, 40), "半身浴", "41℃"}, Hour(19), "", kNoData, kNoData, 0},
      {"mist bath at 41℃ under 105: no data", {At(21, 0), At(22, 40), "ミスト浴", "41℃"}, Hour(19), "", kNoData, kNoData, 0},
      {"half bath at 42℃ under 105: the fixed length", {At(21, 0), At(22, 40), "半身浴", "42℃"}, Hour(19), Computed(42),
       Minutes(17), "", 17},
      {"mist bath at 42℃ at 105: the formula", {At(21, 0), At(22, 45), "ミスト浴", "42℃"}, Hour(19), Computed(42),
       Minutes(9), "", 9},
      {"gap 90 is short", {At(21, 0), At(22, 30), "全身浴", "40℃"}, Hour(19), kShort,
       "入浴後すぐの就寝なので,低めの温度をお勧めします。", Recommend(40, 10), 10},
      {"gap 95 is computed", {At(21, 0), At(22, 35), "全身浴", "40℃"}, Hour(19), Computed(40), Minutes(11), "", 11},
      {"gap 415 is computed as 105", {At(18, 0), At(24, 55), "全身浴", "40℃"}, Hour(21), Computed(40), Minutes(11), "", 11},
      {"gap 420 is long", {At(18, 0), At(25, 0), "全身浴", "40℃"}, Hour(22), Computed(40), Minutes(11), kLong, 11},
      {"long gap, half bath at 38℃", {At(18, 0), At(25, 0), "半身浴", "38℃"}, Hour(22), Computed(38), Minutes(27), kLong, 27},
      {"bath at 23:00 is not late", {At(23, 0), At(25, 30), "半身浴", "38℃"}, Hour(22), Computed(38), Minutes(27), "", 27},
      {"late bath 23:30, gap 90 at 42℃ lowers to 40℃", {At(23, 30), At(25, 0), "全身浴", "42℃"}, Hour(22), kLate,
       "ご希望の入浴温度は42℃ですが23時以降の入浴なので、低めの温度40℃をお勧めします。", Recommend(40, 10), 10},
      {"late bath 23:05", {At(23, 5), At(25, 35), "半身浴", "38℃"}, Hour(22), kLate,
       "23時以降の入浴なので,低めの温度をお勧めします。", Recommend(38, 29), 29},
      {"late bath at 39℃ is not lowered", {At(23, 30), At(25, 0), "全身浴", "39℃"}, Hour(22), kLate,
       "23時以降の入浴なので,低めの温度をお勧めします。", Recommend(39, 12), 12},
      {"short gap 60 at 40℃ lowers to 39℃", {At(22, 0), At(23, 0), "半身浴", "40℃"}, Hour(20), kShort,
       "ご希望の入浴温度は40℃ですが入浴後すぐの就寝なので、低めの温度39℃をお勧めします。", Recommend(39, 19), 19},
      {"a gap of 0 is short", {At(22, 0), At(22, 0), "全身浴", "42℃"}, Hour(19), kShort,
       "ご希望の入浴温度は42℃ですが入浴後すぐの就寝なので、低めの温度39℃をお勧めします。", Recommend(39, 8), 8},
      {"a late shower", {At(23, 30), At(25, 0), "シャワー", "40℃"}, Hour(22), kLate, "",
       "シャワー利用のため入浴時間はご案内対象外となります", 0},
      {"a shower at an ordinary time", {At(21, 0), At(23, 30), "シャワー", "40℃"}, Hour(20), "", "",
       "シャワー利用のため入浴時間はご案内対象外となります。", 0},
      {"a shower with a long gap", {At(18, 0), At(25, 0), "シャワー", "40℃"}, Hour(22), "", "",
       "シャワー利用のため入浴時間はご案内対象外となります。", 0},
      {"bedtime 25:55", {At(21, 0), At(25, 55), "全身浴", "40℃"}, Hour(22), Computed(40), Minutes(11), "", 11},
      {"bedtime 26:00: no best hour", {At(21, 0), At(26, 0), "全身浴", "40℃"}, "", Computed(40), Minutes(11), "", 11},
      {"bedtime 30:00: no best hour", {At(23, 0), At(30, 0), "全身浴", "40℃"}, "", Computed(40), Minutes(11), kLong, 11},
      {"bedtime 30:05", {At(23, 0), At(30, 5), "全身浴", "40℃"}, Hour(27), Computed(40), Minutes(11), kLong, 11},
      {"bedtime 02:00 on the hour wheel", {At(0, 30), At(2, 0), "全身浴", "40℃"}, Hour(1), kShort,
       "入浴後すぐの就寝なので,低めの温度をお勧めします。", Recommend(40, 10), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BathPlan plan = BathPrivateMacro(c.in);
    EXPECT_EQ(plan.bestBathTimeZone, c.line1);
    EXPECT_EQ(plan.advice, c.line2);
    EXPECT_EQ(plan.temperatureAdvice, c.line3);
    EXPECT_EQ(plan.timeAdvice, c.line4);
    // Exact equality suits this float because the expected lengths are whole minutes, the same
    // number the text shows.
    EXPECT_EQ(plan.bestTime, c.bestTime);
  }
}

TEST(BathPrivateMacro, BedtimesAroundTheNightWithoutABestHour) {
  struct Case {
    int bed;
    bool hour;
  };
  // With the bath fixed at 20:00 the gaps are 355, 360, 600 and 605, on both sides of the long
  // limit, so only the hour line is checked. It hangs on the bedtime: 26:00 has none with a 21:00
  // bath either.
  for (const Case& c : {Case{At(25, 55), true}, Case{At(26, 0), false}, Case{At(30, 0), false}, Case{At(30, 5), true}}) {
    const BathPlan plan = BathPrivateMacro({At(20, 0), c.bed, "全身浴", "40℃"});
    EXPECT_EQ(!plan.bestBathTimeZone.empty(), c.hour) << c.bed;
  }
}

}  // namespace
}  // namespace nk
