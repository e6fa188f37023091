// The lunisolar calendar against a reference reasoned out here from the Moon itself: the
// instants of new moon by Meeus' series (Astronomical Algorithms, 2nd ed., ch. 49: mean
// lunation, 25 periodic and 14 planetary terms; good to well under a minute for these
// years), put on the days of UTC+9. A lunar month begins on the day of its new moon there,
// so every date's day of the lunar month follows; the month numbers follow from the lunar
// new years and the leap months of the published Japanese tables.
#include "platform/text/LunisolarCalendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace nk {
namespace {

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

// The Julian Ephemeris Day of the new moon of lunation k (k = 0: 2000-01-06).
double NewMoonJde(int k) {
  const double T = k / 1236.85;
  const double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T - 0.000000150 * T * T * T +
                     0.00000000073 * T * T * T * T;
  const double E = 1 - 0.002516 * T - 0.0000074 * T * T;
  const double M = 2.5534 + 29.10535670 * k - 0.0000014 * T * T - 0.00000011 * T * T * T;
  const double Mp = 201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T * T * T -
                    0.000000058 * T * T * T * T;
  const double F = 160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T * T * T +
                   0.000000011 * T * T * T * T;
  const double O = 124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T * T * T;
  double c = -0.40720 * Sin(Mp) + 0.17241 * E * Sin(M) + 0.01608 * Sin(2 * Mp) + 0.01039 * Sin(2 * F) +
             0.00739 * E * Sin(Mp - M) - 0.00514 * E * Sin(Mp + M) + 0.00208 * E * E * Sin(2 * M) -
             0.00111 * Sin(Mp - 2 * F) - 0.00057 * Sin(Mp + 2 * F) + 0.00056 * E * Sin(2 * Mp + M) -
             0.00042 * Sin(3 * Mp) + 0.00042 * E * Sin(M + 2 * F) + 0.00038 * E * Sin(M - 2 * F) -
             0.00024 * E * Sin(2 * Mp - M) - 0.00017 * Sin(O) - 0.00007 * Sin(Mp + 2 * M) +
             0.00004 * Sin(2 * Mp - 2 * F) + 0.00004 * Sin(3 * M) + 0.00003 * Sin(Mp + M - 2 * F) +
             0.00003 * Sin(2 * Mp + 2 * F) - 0.00003 * Sin(Mp + M + 2 * F) + 0.00003 * Sin(Mp - M + 2 * F) -
             0.00002 * Sin(Mp - M - 2 * F) - 0.00002 * Sin(3 * Mp + M) + 0.00002 * Sin(4 * Mp);
  const double a[14][3] = {{299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
                           {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110},  {141.74, 53.303771, 0.000062},
                           {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056},  {34.52, 27.261239, 0.000047},
                           {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040},  {161.72, 24.198154, 0.000037},
                           {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023}};
  for (int i = 0; i < 14; ++i) {
    const double angle = a[i][0] + a[i][1] * k - (i == 0 ? 0.009173 * T * T : 0);
    c += a[i][2] * Sin(angle);
  }
  return jde + c;
}

struct NewMoon {
  long long day;      // days since 1970-01-01 at the meridian
  double minutesOff;  // from the nearest midnight there
};

// The day of the new moon at a meridian hours east of Greenwich (terrestrial time less
// about 70 s of ΔT for these years).
NewMoon NewMoonDay(int k, double hours) {
  const double jd = NewMoonJde(k) - 70.0 / 86400 + hours / 24;
  const double days = jd - 2440587.5;
  const double fraction = days - std::floor(days);
  return {static_cast<long long>(std::floor(days)), std::min(fraction, 1 - fraction) * 1440};
}

long long Day(int y, unsigned m, unsigned d) {
  using namespace std::chrono;
  return sys_days(year_month_day{year(y), month(m), day(d)}).time_since_epoch().count();
}

// The lunations whose new moons fall from November 2019 to January 2050.
constexpr int kFirstLunation = 245, kLastLunation = 622;

// For each day from first to last, the day of the lunar month that the new moons at the
// meridian give; 0 for a day of a lunation whose new moon lies within two minutes of
// midnight there, which no series decides.
std::vector<int> ReferenceDays(long long first, long long last, double hours) {
  std::vector<NewMoon> moons;
  for (int k = kFirstLunation; k <= kLastLunation; ++k) moons.push_back(NewMoonDay(k, hours));
  std::vector<int> days;
  std::size_t m = 0;
  for (long long d = first; d <= last; ++d) {
    while (m + 1 < moons.size() && moons[m + 1].day <= d) ++m;
    const bool unsure = moons[m].minutesOff < 2 || (m + 1 < moons.size() && moons[m + 1].minutesOff < 2 &&
                                                    moons[m + 1].day - 1 <= d);
    days.push_back(unsure ? 0 : static_cast<int>(d - moons[m].day + 1));
  }
  return days;
}

TEST(LunisolarCalendar, EveryDayOfALunarMonthFollowsTheNewMoonsOfJapan) {
  LunisolarCalendar calendar;
  const long long first = Day(2019, 12, 1), last = Day(2049, 12, 31);
  const std::vector<int> japan = ReferenceDays(first, last, 9);
  const std::vector<int> china = ReferenceDays(first, last, 8);
  int checked = 0, wrong = 0, otherMeridian = 0;
  for (long long d = first; d <= last; ++d) {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(d))};
    const auto lunar = calendar.Of(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                   static_cast<unsigned>(date.day()));
    ASSERT_TRUE(lunar);
    const std::size_t i = static_cast<std::size_t>(d - first);
    otherMeridian += japan[i] != china[i];
    if (japan[i] == 0) continue;
    ++checked;
    if (lunar->day != japan[i] && ++wrong <= 10)
      ADD_FAILURE() << static_cast<int>(date.year()) << "-" << static_cast<unsigned>(date.month()) << "-"
                    << static_cast<unsigned>(date.day()) << ": day " << lunar->day << ", the Moon says " << japan[i];
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked, 10900) << "hardly a day is left undecided";
  EXPECT_GT(otherMeridian, 200) << "a calendar reckoned at UTC+8 would begin months on other days";
}

TEST(LunisolarCalendar, AMonthAtOnceIsItsDaysOneByOne) {
  LunisolarCalendar byMonth, byDay;
  for (int y = 2019; y <= 2049; ++y) {
    for (int m = y == 2019 ? 12 : 1; m <= 12; ++m) {
      const std::vector<LunisolarCalendar::Date> days = byMonth.Month(y, m);
      const unsigned count = static_cast<unsigned>(std::chrono::year_month_day_last(
          std::chrono::year(y), std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(m)))).day());
      ASSERT_EQ(days.size(), count) << y << "-" << m;
      for (unsigned d = 1; d <= count; ++d) {
        const auto one = byDay.Of(y, m, static_cast<int>(d));
        ASSERT_TRUE(one);
        const LunisolarCalendar::Date& walked = days[d - 1];
        ASSERT_TRUE(walked.year == one->year && walked.month == one->month && walked.day == one->day &&
                    walked.leap == one->leap && walked.dayOfYear == one->dayOfYear)
            << y << "-" << m << "-" << d << ": " << walked.month << "/" << walked.day << " against " << one->month << "/"
            << one->day;
      }
      EXPECT_EQ(byMonth.LeapMonthOfYear(days.front().year), byDay.LeapMonthOfYearOf(y, m, 1));
    }
  }
  EXPECT_TRUE(byMonth.Month(2020, 13).empty());
}

TEST(LunisolarCalendar, NewYearsAndLeapMonthsAsTheJapaneseTablesHaveThem) {
  struct Case {
    int y, m, d;
    int month;  // running
    int day;
    bool leap;
  };
  const Case cases[] = {
      {2020, 1, 25, 1, 1, false},   // 旧正月
      {2020, 5, 22, 4, 30, false},  // the last day of the 4th month
      {2020, 5, 23, 5, 1, true},    // 閏4月1日
      {2020, 6, 21, 6, 1, false},   // the 5th month, sixth in the year
      {2023, 1, 22, 1, 1, false},
      {2023, 3, 22, 3, 1, true},  // 閏2月
      {2024, 2, 10, 1, 1, false},
      {2025, 1, 29, 1, 1, false},
      {2025, 7, 25, 7, 1, true},  // 閏6月
      {2026, 2, 17, 1, 1, false},
      {2033, 12, 22, 12, 1, true},  // 閏11月
  };
  LunisolarCalendar calendar;
  for (const Case& c : cases) {
    const auto lunar = calendar.Of(c.y, c.m, c.d);
    ASSERT_TRUE(lunar);
    EXPECT_EQ(lunar->month, c.month) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(lunar->day, c.day) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(lunar->leap, c.leap) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(calendar.LeapMonthOfYearOf(2020, 8, 1), 5);
  EXPECT_EQ(calendar.LeapMonthOfYearOf(2023, 8, 1), 3);
  EXPECT_EQ(calendar.LeapMonthOfYearOf(2024, 8, 1), 0);
  EXPECT_EQ(calendar.LeapMonthOfYearOf(2025, 8, 1), 7);
  EXPECT_EQ(calendar.LeapMonthOfYearOf(2033, 12, 25), 12);
  EXPECT_FALSE(calendar.Of(2023, 2, 29));
}

}  // namespace
}  // namespace nk
