// The reply of get_user_profile.php: the profile, the experience total and the character.
#pragma once

#include "foundation/records/UserProfile.h"
#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseUserProfile : ApiResponseBase, UserProfile {
  int exp = 0;
  int character = 0;

  NK_FIELDS(code, player_name, exp, heroine_last_name, heroine_first_name, birthday_month, birthday_day,
            favor_character, profile_comment, character)
};

}  // namespace nk
