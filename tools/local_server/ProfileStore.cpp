/*
 * Maps a Profile to two tables: the texts, birthday and favourite in profiles, the companion and
 * its costume in home_characters. Find starts from the defaults and fills in whatever rows exist;
 * Save writes the whole profile back. A caller that changes one field therefore calls Find, edits
 * the result and passes it to Save, in one transaction.
 */
#include "tools/local_server/ProfileStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

// The profile the user gives (names, birthday, favourite, comment) and the companion on
// the home screen with its costume.
Schema::Part ProfileStore::Tables() {
  // home_characters has no defaults because its row is written only once a companion is chosen;
  // until then the missing row itself stands for "none".
  return {"profiles",
          {
              R"sql(
CREATE TABLE profiles (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  player_name TEXT NOT NULL DEFAULT '',
  heroine_last_name TEXT NOT NULL DEFAULT '',
  heroine_first_name TEXT NOT NULL DEFAULT '',
  birthday_month INTEGER NOT NULL DEFAULT 0,
  birthday_day INTEGER NOT NULL DEFAULT 0,
  favor_character INTEGER NOT NULL DEFAULT 0,
  profile_comment TEXT NOT NULL DEFAULT ''
);
CREATE TABLE home_characters (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  character_id INTEGER NOT NULL,
  clothes INTEGER NOT NULL
);
)sql",
          }};
}

// The two rows are read independently, so either may be missing: an account with a profile but no
// companion keeps homeCharacter and homeClothes at 0.
Profile ProfileStore::Find(const std::string& userId) {
  const std::int64_t number = AccountNumber(userId);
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
    // The single row is taken without stepping on to the end, so the statement is reset by hand;
    // otherwise the SELECT would stay open. The texts are read before this.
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

// Inserts the row the first time and overwrites it afterwards. Every column is replaced, so a
// Profile not loaded by Find would blank the stored names and the birthday.
void ProfileStore::Save(const std::string& userId, const Profile& profile) {
  const std::int64_t number = AccountNumber(userId);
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
  // 0 means no companion was chosen, and then home_characters is not touched. It does not clear a
  // choice: with companion 3 stored, saving 0 leaves the row, and the next Find gives 3 again.
  if (profile.homeCharacter == 0) return;
  db_.Prepare(
         "INSERT INTO home_characters (user_id, character_id, clothes) VALUES (?, ?, ?) ON CONFLICT (user_id) DO "
         "UPDATE SET character_id = excluded.character_id, clothes = excluded.clothes")
      .With(number, profile.homeCharacter, profile.homeClothes)
      .Run();
}

}  // namespace nk::localserver
