/*
 * Reads the profile reply, whose keys all lie side by side in one object. The fields inherited
 * from UserProfile are filled next to exp and character, so no nested reader is needed for the
 * profile part.
 */
#include "foundation/server/ApiResponseUserProfile.h"

#include "foundation/server/ReplyFields.h"

namespace nk {

void ApiResponseUserProfile::ReadFrom(const nlohmann::json& object) {
  ApiResponseBase::ReadFrom(object);
  ReadReplyField(object, "player_name", player_name);
  ReadReplyField(object, "exp", exp);
  ReadReplyField(object, "heroine_last_name", heroine_last_name);
  ReadReplyField(object, "heroine_first_name", heroine_first_name);
  ReadReplyField(object, "birthday_month", birthday_month);
  ReadReplyField(object, "birthday_day", birthday_day);
  ReadReplyField(object, "favor_character", favor_character);
  ReadReplyField(object, "profile_comment", profile_comment);
  ReadReplyField(object, "character", character);
}

}  // namespace nk
