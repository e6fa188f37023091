/*
 * Checks which talk keys BuildHomeTalkLists chooses for a given day, with no engine, server or
 * voice table. The lookup passed in returns its key unchanged, so the resulting lists hold the
 * keys themselves, in order. Tests begin with an ordinary day and change only the date, hour, rank
 * or badges they are about. The last test covers the parsing of month and day that these dates
 * rest on.
 */
#include "characters/HomeTalkLists.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

using Keys = std::vector<std::string>;

// A real lookup would return the script for a key; returning the key makes the lists show directly
// what was chosen.
HomeTalkLists Build(const HomeTalkDay& day) {
  return BuildHomeTalkLists(day, [](const std::string& key) { return key; });
}

// 10 June is none of the special days, birthdays or the registration day below, and noon has a
// single time talk. A talk beyond the fixed ones therefore comes from what the test changed.
HomeTalkDay PlainDay(MonthDay today = {6, 10}, int hour = 12) {
  HomeTalkDay day;
  day.characterId = 2;
  day.rank = 1;
  day.today = today;
  day.year = 2025;
  day.hour = hour;
  day.registered = MonthDay{3, 3};
  day.registeredYear = 2024;
  // In the order of the companions' ids, so 3 August is companion 2's own birthday.
  day.characterBirthdays = {MonthDay{4, 12}, MonthDay{8, 3}, MonthDay{11, 20}, MonthDay{12, 22}, MonthDay{6, 5}};
  return day;
}

TEST(HomeTalkLists, EveryHourFallsInOneZoneWithItsTalks) {
  struct Case {
    int hour;
    Keys time;
  };
  // Writes out the expected list for rank 1 in June: zone("morning", 2) gives
  // home_time_morning_2_1_1, home_time_morning_2_1_2 and then home_month_6_2.
  const auto zone = [](const char* name, int count) {
    Keys keys;
    for (int n = 1; n <= count; ++n) keys.push_back(std::string("home_time_") + name + "_2_1_" + std::to_string(n));
    keys.push_back("home_month_6_2");
    return keys;
  };
  // Both edges of each zone are tried: 5 to 10, 11 to 13, 14 to 15, 16 to 18 and 19 to 21.
  // Midnight runs over the change of date, from 22 to 4, so it appears at both ends.
  const Case cases[] = {
      {0, zone("midnight", 3)}, {4, zone("midnight", 3)}, {5, zone("morning", 2)}, {10, zone("morning", 2)},
      {11, zone("noon", 1)},    {13, zone("noon", 1)},    {14, zone("teatime", 1)}, {15, zone("teatime", 1)},
      {16, zone("evening", 2)}, {18, zone("evening", 2)}, {19, zone("night", 3)},   {21, zone("night", 3)},
      {22, zone("midnight", 3)}, {23, zone("midnight", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Build(PlainDay({6, 10}, c.hour)).time, c.time) << c.hour;
}

TEST(HomeTalkLists, AnOrdinaryDayHasNoSpecificTalkAndTheFixedFamilies) {
  HomeTalkDay day = PlainDay();
  // A rank other than 1 shows which keys carry it: the time, head, body, bath trivia and last
  // talks do, the month and normal talks do not.
  day.rank = 3;
  const HomeTalkLists lists = Build(day);
  EXPECT_TRUE(lists.specific.empty());
  EXPECT_EQ(lists.time, (Keys{"home_time_noon_2_3_1", "home_month_6_2"}));
  EXPECT_EQ(lists.head, (Keys{"home_head_tap_2_3_1"}));
  EXPECT_EQ(lists.body, (Keys{"home_body_tap_2_3_1"}));
  // Ten normal talks and the bath trivia after them, so index 9 is the tenth normal one.
  ASSERT_EQ(lists.normal.size(), 11u);
  EXPECT_EQ(lists.normal.front(), "home_normal_2_1");
  EXPECT_EQ(lists.normal[9], "home_normal_2_10");
  EXPECT_EQ(lists.normal.back(), "home_bathtrivia_2_3_1");
  EXPECT_EQ(lists.last, (Keys{"home_last_tap_2_3"}));
}

TEST(HomeTalkLists, SpecificTalksOfTheDayInTheirOrder) {
  struct Case {
    const char* what;
    MonthDay today;
    int year;
    std::optional<MonthDay> userBirthday;
    Keys specific;
  };
  // Without separators 21 January and 1 December would both read 121, so days must be compared as
  // month and day. Registration was in 2024, so 3 March counts in 2025 and no longer in 2026. When
  // several talks fall on one day, the special day comes before the user's birthday, and that
  // before another companion's; 22 December is fourth in the list, hence the ending _4.
  const Case cases[] = {
      {"new year", {1, 1}, 2025, std::nullopt, {"home_specific_11_2"}},
      {"1 November is no special day", {11, 1}, 2025, std::nullopt, {}},
      {"21 January is not 1 December", {1, 21}, 2025, std::nullopt, {}},
      {"1 December is not 21 January", {12, 1}, 2025, std::nullopt, {}},
      {"christmas eve and the user's birthday", {12, 24}, 2025, MonthDay{12, 24},
       {"home_specific_1224_2", "home_birthday_user_2"}},
      {"the first anniversary", {3, 3}, 2025, std::nullopt, {"home_1st_anniversary_2"}},
      {"the second anniversary is none", {3, 3}, 2026, std::nullopt, {}},
      {"another character's birthday", {4, 12}, 2025, std::nullopt, {"home_birthday_char_2_1"}},
      {"the companion's own birthday is none", {8, 3}, 2025, std::nullopt, {}},
      {"the bath day", {5, 26}, 2025, std::nullopt, {"bath_day_2"}},
      {"everything at once", {12, 22}, 2025, MonthDay{12, 22}, {"home_birthday_user_2", "home_birthday_char_2_4"}},
  };
  for (const Case& c : cases) {
    HomeTalkDay day = PlainDay(c.today);
    day.year = c.year;
    day.userBirthday = c.userBirthday;
    EXPECT_EQ(Build(day).specific, c.specific) << c.what;
  }
  // 3 March 2025 would be the first anniversary; with no registration date the talk is left out.
  HomeTalkDay unregistered = PlainDay({3, 3});
  unregistered.registered.reset();
  EXPECT_TRUE(Build(unregistered).specific.empty()) << "an unreadable registration date";
}

TEST(HomeTalkLists, BadgesAndTodoAddTheirTalksAfterTheMonth) {
  HomeTalkDay day = PlainDay({6, 10}, 20);
  day.badgesInfo = 1;
  day.badgesPresent = 1;
  day.badgesShop = 2;
  day.badgesMemory = 1;
  day.hasTodo = true;
  // The order is fixed: the three night talks, the month, then four entries for news, present,
  // story and to-do. The shop count of 2 has no entry here.
  EXPECT_EQ(Build(day).time, (Keys{"home_time_night_2_1_1", "home_time_night_2_1_2", "home_time_night_2_1_3",
                                   "home_month_6_2", "home_info_2", "home_present_2", "story_release_2",
                                   "home_todo_2"}));
}

TEST(MonthDay, BirthdayTextsAreParsedNotStripped) {
  EXPECT_EQ(MonthDay::Parse("03/15"), (MonthDay{3, 15}));
  EXPECT_EQ(MonthDay::Parse("4/12"), (MonthDay{4, 12}));
  EXPECT_EQ(MonthDay::Parse("12月22日"), (MonthDay{12, 22}));
  EXPECT_EQ(MonthDay::Parse("1/21"), (MonthDay{1, 21}));
  EXPECT_NE(MonthDay::Parse("1/21"), MonthDay::Parse("12/1"));
  // Accepted although most years lack it, since the text gives no year to judge by.
  EXPECT_EQ(MonthDay::Parse("2/29"), (MonthDay{2, 29}));
  // The refused texts are an empty one, one without a separator, a month past 12, a day its month
  // never has, zeros, no digits at all, and a number too large for an int.
  for (const char* bad : {"", "315", "13/1", "2/30", "0/0", "ひみつ", "99999999999/1"})
    EXPECT_FALSE(MonthDay::Parse(bad)) << bad;
  EXPECT_EQ((MonthDay{10, 31}).Code(), "1031");
  // Code() does not pad with zeros, so it is good for building keys but cannot be turned back into
  // a date.
  EXPECT_EQ((MonthDay{1, 1}).Code(), "11");
}

}  // namespace
}  // namespace nk
