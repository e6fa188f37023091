// The request bodies of the first run and the first choice of a companion, each key in the
// order the server expects: the profile (names, and the birthday once given), the tutorial
// progress, and the companion as home character and as favourite.
#pragma once

#include "foundation/persist/UserInformationRepository.h"
#include "foundation/server/HttpAccess.h"

namespace nk {

class ProfileRequests {
 public:
  // get_user_profile.php: {"token"}.
  static HttpAccess::Json GetUserProfile(const UserInformationRepository& user);
  // set_tutorial.php: {"token", "progress"}.
  static HttpAccess::Json SetTutorial(const UserInformationRepository& user, TutorialProgress progress);
  // set_user_profile.php: {"token", "profile": {"player_name", "heroine_last_name",
  // "heroine_first_name"}, "profileBirthday": {"birthday_month", "birthday_day"}}, the
  // birthday an empty object while both of its values are 0.
  static HttpAccess::Json SetUserProfile(const UserInformationRepository& user);
  // set_user_profile.php: {"token", "profile": {"favor_character"}, "profileBirthday": {}}.
  static HttpAccess::Json SetFavorCharacter(const UserInformationRepository& user, int characterId);
  // set_user_data.php: {"token", "userData": {"character_id"}}.
  static HttpAccess::Json SetUserData(const UserInformationRepository& user, int characterId);
};

}  // namespace nk
