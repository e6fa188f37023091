/*
 * Turns the user record into JSON bodies for the server and sends nothing itself. Each body starts
 * from WithToken, which puts in the access token, and the other methods add their own keys to it.
 */
#include "title_home/firstrun/ProfileRequests.h"

namespace nk {
namespace {

using Json = HttpAccess::Json;

Json WithToken(const UserInformationRepository& user) {
  Json json = Json::object();
  json["token"] = user.AccessToken;
  return json;
}

}  // namespace

Json ProfileRequests::GetUserProfile(const UserInformationRepository& user) { return WithToken(user); }

Json ProfileRequests::SetTutorial(const UserInformationRepository& user, TutorialProgress progress) {
  Json json = WithToken(user);
  // The progress travels as the enum's number, so renumbering TutorialProgress would change what
  // the server receives.
  json["progress"] = static_cast<int>(progress);
  return json;
}

Json ProfileRequests::SetUserProfile(const UserInformationRepository& user) {
  Json json = WithToken(user);
  Json profile = Json::object();
  profile["player_name"] = user.playerName;
  profile["heroine_last_name"] = user.lastName;
  profile["heroine_first_name"] = user.firstName;
  json["profile"] = std::move(profile);
  Json birthday = Json::object();
  // One value other than 0 is enough to send both: month 5 with day 0 goes out as 5 and 0.
  if (user.bathday_month != 0 || user.bathday_day != 0) {
    birthday["birthday_month"] = user.bathday_month;
    birthday["birthday_day"] = user.bathday_day;
  }
  json["profileBirthday"] = std::move(birthday);
  return json;
}

Json ProfileRequests::SetFavorCharacter(const UserInformationRepository& user, int characterId) {
  Json json = WithToken(user);
  json["profile"] = Json{{"favor_character", characterId}};
  // The birthday key is sent even though this request changes only the favourite.
  json["profileBirthday"] = Json::object();
  return json;
}

Json ProfileRequests::SetUserData(const UserInformationRepository& user, int characterId) {
  Json json = WithToken(user);
  json["userData"] = Json{{"character_id", characterId}};
  return json;
}

}  // namespace nk
