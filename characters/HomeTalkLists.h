// The talk lists of the home screen: what the companion may say on the next taps, built from
// the day, the hour, the badges, the todo list and the birthdays. Every entry is the talk
// script of its key in the home voice table; a key the table lacks still takes its place
// (with an empty script). The keys are a family, the companion's id c, and for some families
// the intimacy rank r and a running number.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/MonthDay.h"

namespace nk {

struct HomeTalkLists {
  // One talk each: the anniversary, the special dates, the birthdays, the bath day.
  std::vector<std::string> specific;
  std::vector<std::string> head;
  std::vector<std::string> body;
  // The time of day's talks, the month's talk, then the badge and todo talks.
  std::vector<std::string> time;
  // Ten everyday talks and the bath trivia.
  std::vector<std::string> normal;
  // The talk that closes a cycle.
  std::vector<std::string> last;
};

// What the lists depend on.
struct HomeTalkDay {
  int characterId = 0;
  int rank = 1;
  // Today as read at the last rebuild of the day's state, and the server clock's year and
  // hour now.
  MonthDay today;
  int year = 0;
  int hour = 0;
  // The registration date; none when it could not be read.
  std::optional<MonthDay> registered;
  int registeredYear = 0;
  // The user's birthday (none for 0/0), and each character's, in character order (none
  // where the text is no date).
  std::optional<MonthDay> userBirthday;
  std::vector<std::optional<MonthDay>> characterBirthdays;
  int badgesInfo = 0, badgesPresent = 0, badgesShop = 0, badgesMemory = 0;
  bool hasTodo = false;
};

// The ten special days, in the order the specific talks follow them.
const std::vector<MonthDay>& SpecialDays();
// The day of the month of the bath-day talk.
inline constexpr int kBathDay = 26;
inline constexpr int kNormalTalkMax = 10;

// The time zone of an hour (0 to 23) and its number of talks: "morning" 5-10 (2), "noon"
// 11-13 (1), "teatime" 14-15 (1), "evening" 16-18 (2), "night" 19-21 (3), "midnight" 22-4 (3).
struct TimeZone {
  const char* name;
  int count;
};
TimeZone TimeZoneOf(int hour);

HomeTalkLists BuildHomeTalkLists(const HomeTalkDay& day, const std::function<std::string(const std::string&)>& voiceText);

}  // namespace nk
