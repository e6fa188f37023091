// What the server keeps of an account's profile and companion: the names the user gave,
// the birthday (0/0 until given; it can be given once), the favourite character, the
// profile comment, and the home character with its costume (0 until the first choice).
#pragma once

#include <string>

namespace nk::localserver {

struct Profile {
  std::string playerName;
  std::string heroineLastName;
  std::string heroineFirstName;
  int birthdayMonth = 0;
  int birthdayDay = 0;
  int favorCharacter = 0;
  std::string profileComment;
  // The companion on the home screen (1 to 5), and the shop item it wears.
  int homeCharacter = 0;
  int homeClothes = 0;

  bool operator==(const Profile&) const = default;
};

}  // namespace nk::localserver
