// What the profile's edit tab sends when it is left (PostUpdateAPI): each of the names and
// the comment that is not empty and differs from the user status, in the server's order
// (player_name, heroine_first_name, heroine_last_name, profile_comment), and the birthday
// while none is stored yet, when its text ("month/day") reads as two whole numbers. Nothing
// is sent when nothing changed.
#pragma once

#include <optional>
#include <string>

#include "foundation/records/UserProfile.h"
#include "foundation/server/HttpAccess.h"

namespace nk {

struct ProfileTexts {
  std::string playerName;
  std::string heroineLastName;
  std::string heroineFirstName;
  // "month/day" as the tab shows it; empty while no birthday is given.
  std::string birthday;
  std::string comment;
};

class ProfileUpdate {
 public:
  // {"token", "profile", "profileBirthday", "count": 1}; none when both are empty.
  static std::optional<HttpAccess::Json> Body(HttpAccess::Json tokenBody, const ProfileTexts& texts,
                                              const UserProfile& stored);
  // The "month/day" of a birthday: its month and day when the text is two whole numbers.
  static std::optional<std::pair<int, int>> ReadBirthday(const std::string& text);
  // What a success of that body changes in the user status: the profile values it sent and,
  // with a birthday, the birthday and its home copy. True when a birthday was taken.
  static bool Apply(const HttpAccess::Json& body, UserProfile& profile, int& homeBirthdayMonth, int& homeBirthdayDay);
};

}  // namespace nk
