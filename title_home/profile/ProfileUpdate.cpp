/*
 * Builds the body of a profile update from the edited texts, and later copies the values of that
 * same body into the user status. Body and Apply are tied together only by the JSON keys, so a key
 * changed in one has to change in the other. Apply works from what was sent, not from the texts,
 * which may have been edited since.
 */
#include "title_home/profile/ProfileUpdate.h"

#include "platform/text/IntParse.h"

namespace nk {
namespace {

using Json = HttpAccess::Json;

void AddChanged(Json& profile, const char* key, const std::string& text, const std::string& stored) {
  // An emptied field counts as unchanged: with "Hi" stored, clearing the text sends nothing and
  // "Hi" stays.
  if (!text.empty() && text != stored) profile[key] = text;
}

}  // namespace

std::optional<std::pair<int, int>> ProfileUpdate::ReadBirthday(const std::string& text) {
  const std::size_t slash = text.find('/');
  // Exactly one slash is accepted: "5/14" gives 5 and 14, while "514" and "2000/5/14" give
  // nothing.
  if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos) return std::nullopt;
  const std::optional<int> month = ParseInt32(text.substr(0, slash));
  const std::optional<int> day = ParseInt32(text.substr(slash + 1));
  if (!month || !day) return std::nullopt;
  return std::pair{*month, *day};
}

std::optional<Json> ProfileUpdate::Body(Json tokenBody, const ProfileTexts& texts, const UserProfile& stored) {
  Json profile = Json::object();
  AddChanged(profile, "player_name", texts.playerName, stored.player_name);
  AddChanged(profile, "heroine_first_name", texts.heroineFirstName, stored.heroine_first_name);
  AddChanged(profile, "heroine_last_name", texts.heroineLastName, stored.heroine_last_name);
  AddChanged(profile, "profile_comment", texts.comment, stored.profile_comment);
  Json birthday = Json::object();
  // Month and day both 0 mean that no birthday is stored. A text that cannot be read is left out
  // without holding back the other changes.
  if (stored.birthday_month == 0 && stored.birthday_day == 0 && !texts.birthday.empty()) {
    if (const auto date = ReadBirthday(texts.birthday)) {
      birthday["birthday_month"] = date->first;
      birthday["birthday_day"] = date->second;
    }
  }
  if (profile.empty() && birthday.empty()) return std::nullopt;
  Json body = std::move(tokenBody);
  body["profile"] = std::move(profile);
  body["profileBirthday"] = std::move(birthday);
  body["count"] = 1;
  return body;
}

bool ProfileUpdate::Apply(const Json& body, UserProfile& profile, int& homeBirthdayMonth, int& homeBirthdayDay) {
  // The conditional yields a temporary, whose life the const reference extends to the end of the
  // function. The lambda tests contains first because a const JSON object must not be indexed with
  // a missing key.
  const Json& sent = body.contains("profile") ? body["profile"] : Json::object();
  auto take = [&sent](const char* key, std::string& field) {
    if (sent.contains(key) && sent[key].is_string()) field = sent[key].get<std::string>();
  };
  take("player_name", profile.player_name);
  take("heroine_first_name", profile.heroine_first_name);
  take("heroine_last_name", profile.heroine_last_name);
  take("profile_comment", profile.profile_comment);
  if (!body.contains("profileBirthday")) return false;
  const Json& birthday = body["profileBirthday"];
  // A missing key reads as 0, so an empty birthday object ends in false with both birthday copies
  // untouched. The texts have been taken by then, so false does not mean that nothing changed.
  const int month = birthday.value("birthday_month", 0), day = birthday.value("birthday_day", 0);
  if (month == 0 || day == 0) return false;
  profile.birthday_month = homeBirthdayMonth = month;
  profile.birthday_day = homeBirthdayDay = day;
  return true;
}

}  // namespace nk
