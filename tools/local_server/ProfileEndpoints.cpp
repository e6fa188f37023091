#include <array>
#include <optional>
#include <string>

#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/constants/ErrorCode.h"
#include "platform/text/Utf16.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ShopStatus.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// The longest names and comment, in UTF-16 units, as the app's inputs allow them.
constexpr std::size_t kPlayerNameUnits = 8;
constexpr std::size_t kHeroineNameUnits = 4;
constexpr std::size_t kCommentUnits = 12;
constexpr int kCharacters = 5;
constexpr std::array<int, 12> kDaysPerMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Why a request cannot be taken; nothing of it is kept then.
struct Refused {};

const Json& ObjectAt(const Json& request, std::string_view key) {
  const auto it = request.find(key);
  if (it == request.end() || !it->is_object()) throw Refused{};
  return *it;
}

// A text of at least `least` and at most `most` UTF-16 units, when the object names it.
void ReadText(const Json& object, std::string_view key, std::size_t least, std::size_t most, std::string& field) {
  if (!object.contains(key)) return;
  const auto& value = object.at(std::string(key));
  if (!value.is_string()) throw Refused{};
  std::string text = value.get<std::string>();
  const std::size_t units = Utf16Length(text);
  if (!IsValidUtf8(text) || units < least || units > most) throw Refused{};
  field = std::move(text);
}

int CharacterOf(const Json& object, std::string_view key) {
  const std::optional<std::int64_t> id = IntField(object, key);
  if (!id || *id < 1 || *id > kCharacters) throw Refused{};
  return static_cast<int>(*id);
}

// The birthday of "profileBirthday": untouched by an empty object; given once, after which
// only the same date is taken again (a request sent twice).
void ReadBirthday(const Json& birthday, Profile& profile) {
  if (birthday.empty()) return;
  const std::optional<std::int64_t> month = IntField(birthday, "birthday_month");
  const std::optional<std::int64_t> day = IntField(birthday, "birthday_day");
  if (!month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > kDaysPerMonth[static_cast<std::size_t>(*month - 1)])
    throw Refused{};
  const bool given = profile.birthdayMonth != 0 || profile.birthdayDay != 0;
  if (given && (profile.birthdayMonth != *month || profile.birthdayDay != *day)) throw Refused{};
  profile.birthdayMonth = static_cast<int>(*month);
  profile.birthdayDay = static_cast<int>(*day);
}

ApiReply GetUserProfile(ApiCall& call) {
  const Profile profile = ProfileStore(call.state.database()).Find(call.account->userId);
  ApiResponseUserProfile reply;
  reply.player_name = profile.playerName;
  reply.exp = static_cast<int>(call.account->exp);
  reply.heroine_last_name = profile.heroineLastName;
  reply.heroine_first_name = profile.heroineFirstName;
  reply.birthday_month = profile.birthdayMonth;
  reply.birthday_day = profile.birthdayDay;
  reply.favor_character = profile.favorCharacter;
  reply.profile_comment = profile.profileComment;
  reply.character = profile.homeCharacter;
  return ApiReply::Ok(reply);
}

// "profile" names any of the names, the comment and the favourite; "profileBirthday" the
// birthday or nothing ({}). Everything is checked before anything is kept.
ApiReply SetUserProfile(ApiCall& call) {
  ProfileStore store(call.state.database());
  Profile profile = store.Find(call.account->userId);
  try {
    const Json& fields = ObjectAt(call.request, "profile");
    ReadText(fields, "player_name", 1, kPlayerNameUnits, profile.playerName);
    ReadText(fields, "heroine_last_name", 1, kHeroineNameUnits, profile.heroineLastName);
    ReadText(fields, "heroine_first_name", 1, kHeroineNameUnits, profile.heroineFirstName);
    ReadText(fields, "profile_comment", 0, kCommentUnits, profile.profileComment);
    if (fields.contains("favor_character")) profile.favorCharacter = CharacterOf(fields, "favor_character");
    if (call.request.contains("profileBirthday")) ReadBirthday(ObjectAt(call.request, "profileBirthday"), profile);
  } catch (const Refused&) {
    return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  }
  store.Save(call.account->userId, profile);
  return ApiReply::Ok();
}

// "userData" {"character_id"}: the companion on the home screen. A new companion comes in
// the main set it last wore (its everyday costume, the shop item of its own number, until
// one was saved).
ApiReply SetUserData(ApiCall& call) {
  ProfileStore store(call.state.database());
  Profile profile = store.Find(call.account->userId);
  try {
    const int character = CharacterOf(ObjectAt(call.request, "userData"), "character_id");
    if (character != profile.homeCharacter) profile.homeClothes = MainClothesOf(call, character);
    profile.homeCharacter = character;
  } catch (const Refused&) {
    return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  }
  store.Save(call.account->userId, profile);
  return ApiReply::Ok();
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_user_profile.php", TokenRule::Required, GetUserProfile);
  table.Add("set_user_profile.php", TokenRule::Required, SetUserProfile);
  table.Add("set_user_data.php", TokenRule::Required, SetUserData);
}

}  // namespace

ServerFeature ProfileFeature() { return {ProfileStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
