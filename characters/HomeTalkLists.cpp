#include "characters/HomeTalkLists.h"

#include <fmt/format.h>

namespace nk {

const std::vector<MonthDay>& SpecialDays() {
  static const std::vector<MonthDay> days = {{1, 1},  {1, 2},   {1, 3},   {2, 14},  {3, 14},
                                             {4, 1},  {10, 31}, {12, 24}, {12, 25}, {12, 31}};
  return days;
}

TimeZone TimeZoneOf(int hour) {
  if (hour >= 5 && hour <= 10) return {"morning", 2};
  if (hour >= 11 && hour <= 13) return {"noon", 1};
  if (hour >= 14 && hour <= 15) return {"teatime", 1};
  if (hour >= 16 && hour <= 18) return {"evening", 2};
  if (hour >= 19 && hour <= 21) return {"night", 3};
  // Both ends of the night land here: 22 and 23 lie past the last range, 0 to 4 before the first.
  return {"midnight", 3};
}

HomeTalkLists BuildHomeTalkLists(const HomeTalkDay& d, const std::function<std::string(const std::string&)>& voiceText) {
  HomeTalkLists lists;
  const int c = d.characterId;
  const int r = d.rank;
  const auto add = [&voiceText](std::vector<std::string>& list, const std::string& key) {
    list.push_back(voiceText(key));
  };

  // Only the first anniversary counts: a registration in 2023 matches in 2024 and no longer in
  // 2025.
  if (d.registered && *d.registered == d.today && d.year == d.registeredYear + 1)
    add(lists.specific, fmt::format("home_1st_anniversary_{}", c));
  for (const MonthDay& special : SpecialDays())
    if (special == d.today) add(lists.specific, fmt::format("home_specific_{}_{}", special.Code(), c));
  // An empty optional never equals a date, so an unset birthday needs no test of its own.
  if (d.userBirthday == d.today) add(lists.specific, fmt::format("home_birthday_user_{}", c));
  for (std::size_t i = 0; i < d.characterBirthdays.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // Index 0 is character 1. The companion's own birthday adds nothing, as k then equals c.
    if (k != c && d.characterBirthdays[i] == d.today) add(lists.specific, fmt::format("home_birthday_char_{}_{}", c, k));
  }
  if (d.today.day == kBathDay) add(lists.specific, fmt::format("bath_day_{}", c));

  add(lists.body, fmt::format("home_body_tap_{}_{}_1", c, r));
  add(lists.head, fmt::format("home_head_tap_{}_{}_1", c, r));

  const TimeZone zone = TimeZoneOf(d.hour);
  // At hour 20 the zone is "night" with 3 talks, so with the month's talk the list holds four
  // before any badge.
  for (int n = 1; n <= zone.count; ++n) add(lists.time, fmt::format("home_time_{}_{}_{}_{}", zone.name, c, r, n));
  add(lists.time, fmt::format("home_month_{}_{}", d.today.month, c));
  // A badge adds its talk at exactly 1; other values add none.
  if (d.badgesInfo == 1) add(lists.time, fmt::format("home_info_{}", c));
  if (d.badgesPresent == 1) add(lists.time, fmt::format("home_present_{}", c));
  if (d.badgesShop == 1) add(lists.time, fmt::format("home_shop_{}", c));
  if (d.badgesMemory == 1) add(lists.time, fmt::format("story_release_{}", c));
  if (d.hasTodo) add(lists.time, fmt::format("home_todo_{}", c));

  for (int n = 1; n <= kNormalTalkMax; ++n) add(lists.normal, fmt::format("home_normal_{}_{}", c, n));
  add(lists.normal, fmt::format("home_bathtrivia_{}_{}_1", c, r));
  add(lists.last, fmt::format("home_last_tap_{}_{}", c, r));
  return lists;
}

}  // namespace nk
