#include "tools/local_server/ProfileStore.h"

#include <charconv>
#include <cstdint>

namespace nk::localserver {
namespace {

std::int64_t NumberOf(const std::string& userId) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), number);
  if (error != std::errc() || end != userId.data() + userId.size())
    throw DatabaseError("local server: an account id is not an account number");
  return number;
}

}  // namespace

Profile ProfileStore::Find(const std::string& userId) {
  const std::int64_t number = NumberOf(userId);
  Profile profile;
  Statement& row = db_.Prepare(
                          "SELECT player_name, heroine_last_name, heroine_first_name, birthday_month, birthday_day, "
                          "favor_character, profile_comment FROM profiles WHERE user_id = ?")
                       .With(number);
  if (row.Step()) {
    profile.playerName = row.Text(0);
    profile.heroineLastName = row.Text(1);
    profile.heroineFirstName = row.Text(2);
    profile.birthdayMonth = static_cast<int>(row.Int(3));
    profile.birthdayDay = static_cast<int>(row.Int(4));
    profile.favorCharacter = static_cast<int>(row.Int(5));
    profile.profileComment = row.Text(6);
    row.Reset();
  }
  Statement& home = db_.Prepare("SELECT character_id, clothes FROM home_characters WHERE user_id = ?").With(number);
  if (home.Step()) {
    profile.homeCharacter = static_cast<int>(home.Int(0));
    profile.homeClothes = static_cast<int>(home.Int(1));
    home.Reset();
  }
  return profile;
}

void ProfileStore::Save(const std::string& userId, const Profile& profile) {
  const std::int64_t number = NumberOf(userId);
  db_.Prepare(
         "INSERT INTO profiles (user_id, player_name, heroine_last_name, heroine_first_name, birthday_month, "
         "birthday_day, favor_character, profile_comment) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_id) DO "
         "UPDATE SET player_name = excluded.player_name, heroine_last_name = excluded.heroine_last_name, "
         "heroine_first_name = excluded.heroine_first_name, birthday_month = excluded.birthday_month, "
         "birthday_day = excluded.birthday_day, favor_character = excluded.favor_character, "
         "profile_comment = excluded.profile_comment")
      .With(number, profile.playerName, profile.heroineLastName, profile.heroineFirstName, profile.birthdayMonth,
            profile.birthdayDay, profile.favorCharacter, profile.profileComment)
      .Run();
  if (profile.homeCharacter == 0) return;
  db_.Prepare(
         "INSERT INTO home_characters (user_id, character_id, clothes) VALUES (?, ?, ?) ON CONFLICT (user_id) DO "
         "UPDATE SET character_id = excluded.character_id, clothes = excluded.clothes")
      .With(number, profile.homeCharacter, profile.homeClothes)
      .Run();
}

}  // namespace nk::localserver
