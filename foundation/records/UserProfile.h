// The profile as the user set it: the user's name, the companion's names as the user gave
// them, the birthday, the favourite character and a comment. get_user_profile.php carries
// it, and the user status keeps it.
#pragma once

#include <string>

namespace nk {

struct UserProfile {
  std::string player_name;
  std::string heroine_last_name;
  std::string heroine_first_name;
  int birthday_month = 0;
  int birthday_day = 0;
  int favor_character = 0;
  std::string profile_comment;
};

}  // namespace nk
