/*
 * Reads the user status reply into its record, one nested part at a time. The outer reader takes
 * the result code through the base, then the plain values, then the nested parts. Each part has
 * its own reader here, which looks up keys relative to its own object, so the same key may stand
 * at two levels with different meanings.
 */
#include "foundation/server/ApiResponseUserStatus.h"

#include "foundation/server/ReplyFields.h"

namespace nk {

void ApiResponseUserStatus::Character::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "id", id);
  ReadReplyField(object, "intimacy", intimacy);
  ReadReplyField(object, "clothes", clothes);
  ReadReplyField(object, "background", background);
  ReadReplyField(object, "accessary_head", accessary_head);
  ReadReplyField(object, "accessary_face_1", accessary_face_1);
  ReadReplyField(object, "accessary_face_2", accessary_face_2);
  ReadReplyField(object, "accessary_ear", accessary_ear);
  ReadReplyField(object, "accessary_neck", accessary_neck);
}

// One entry of the character_intimacy list. Its id comes under "character_id", whereas the home
// character's reader takes a plain "id".
void ApiResponseUserStatus::CharacterIntimacy::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "intimacy", intimacy);
  ReadReplyField(object, "character_id", character_id);
}

void ApiResponseUserStatus::Badges::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "memory", memory);
  ReadReplyField(object, "shop", shop);
  ReadReplyField(object, "info", info);
  ReadReplyField(object, "present", present);
}

// The "weather" read here is a number, while the same key in the outer reply holds this whole
// object.
void ApiResponseUserStatus::Weather::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "city_id", city_id);
  ReadReplyField(object, "weather", weather);
  ReadReplyField(object, "lowest_tempature", lowest_tempature);
  ReadReplyField(object, "highest_tempature", highest_tempature);
}

void ApiResponseUserStatus::ReviewFlag::ReadFrom(const nlohmann::json& object) {
  ReadReplyField(object, "app_review_flg", app_review_flg);
  ReadReplyField(object, "sns_review_flg", sns_review_flg);
  // Read into a DateTime, unlike last_status_get and user_registrated of the outer reply, which
  // stay text.
  ReadReplyField(object, "sns_review_date", sns_review_date);
}

void ApiResponseUserStatus::ReadFrom(const nlohmann::json& object) {
  ApiResponseBase::ReadFrom(object);
  ReadReplyField(object, "exp", exp);
  ReadReplyField(object, "coin", coin);
  ReadReplyField(object, "last_status_get", last_status_get);
  ReadReplyField(object, "user_registrated", user_registrated);
  ReadReplyField(object, "birthday_month", birthday_month);
  ReadReplyField(object, "birthday_day", birthday_day);
  ReadReplyField(object, "home_character", home_character);
  ReadReplyField(object, "character_intimacy", character_intimacy);
  ReadReplyField(object, "badges", badges);
  ReadReplyField(object, "weather", weather);
  ReadReplyField(object, "review", review);
}

}  // namespace nk
