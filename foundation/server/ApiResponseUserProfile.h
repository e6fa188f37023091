// The reply of get_user_profile.php: the profile as the user set it.
#pragma once

#include <string>

#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseUserProfile : ApiResponseBase {
  std::string player_name;
  int exp = 0;
  std::string heroine_last_name;
  std::string heroine_first_name;
  int birthday_month = 0;
  int birthday_day = 0;
  int favor_character = 0;
  std::string profile_comment;
  int character = 0;

  void ReadFrom(const nlohmann::json& object);
};

}  // namespace nk
