/*
 * Keeps one account's home and mission state in SQL tables, with each read or write a single
 * statement or two against the shared Database. The constructor turns the user id into a number
 * once, and every later statement is limited to that number. Setters insert a row or overwrite the
 * one there, the Add methods insert or sum, and readers fill in a default when no row is found. No
 * method opens a transaction, so a change that spans several calls needs one held by the caller.
 */
#include "tools/local_server/HomeStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

// Intimacy per character, badges, the weather area, the intimacy taps of the current
// mission day, the mission record's counters and dates, and the missions claimed (day ''
// for standard missions).
Schema::Part HomeStore::Tables() {
  // The primary keys carry the upserts below: each ON CONFLICT clause names exactly the key
  // columns of its table, so changing a key here means changing the statement that relies on it.
  return {"home",
          {
              R"sql(
CREATE TABLE character_intimacy (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  character_id INTEGER NOT NULL,
  intimacy INTEGER NOT NULL,
  PRIMARY KEY (user_id, character_id)
);
CREATE TABLE home_badges (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  memory INTEGER NOT NULL,
  shop INTEGER NOT NULL,
  info INTEGER NOT NULL,
  present INTEGER NOT NULL
);
CREATE TABLE weather_cities (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  city_id INTEGER NOT NULL
);
CREATE TABLE intimacy_taps (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  taps INTEGER NOT NULL,
  PRIMARY KEY (user_id, day)
);
CREATE TABLE mission_counters (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (user_id, name)
);
CREATE TABLE mission_dates (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (user_id, name)
);
CREATE TABLE mission_claims (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  daily INTEGER NOT NULL,
  mission_id INTEGER NOT NULL,
  day TEXT NOT NULL,
  PRIMARY KEY (user_id, daily, mission_id, day)
);
)sql",
          }};
}

HomeStore::HomeStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

std::array<int, HomeStore::kCharacters> HomeStore::Intimacy() {
  std::array<int, kCharacters> values{};
  Statement& rows = db_.Prepare("SELECT character_id, intimacy FROM character_intimacy WHERE user_id = ?").With(user_);
  while (rows.Step()) {
    const std::int64_t id = rows.Int(0);
    // Characters without a row keep the 0 from the initialiser. A stored id outside 1 to 5 is
    // passed over, as SetIntimacy writes whatever id it is given and the index must stay inside
    // the array; id 5 lands at index 4.
    if (id >= 1 && id <= kCharacters) values[static_cast<std::size_t>(id - 1)] = static_cast<int>(rows.Int(1));
  }
  return values;
}

void HomeStore::SetIntimacy(int characterId, int intimacy) {
  db_.Prepare(
         "INSERT INTO character_intimacy (user_id, character_id, intimacy) VALUES (?, ?, ?) "
         "ON CONFLICT (user_id, character_id) DO UPDATE SET intimacy = excluded.intimacy")
      .With(user_, characterId, intimacy)
      .Run();
}

void HomeStore::AddIntimacy(int characterId, int amount) {
  if (characterId < 1 || characterId > kCharacters) return;
  // In the update, the bare intimacy is the stored value and excluded.intimacy the amount offered:
  // a stored 40 and an amount of 5 give 45, while a character without a row starts at 5.
  db_.Prepare(
         "INSERT INTO character_intimacy (user_id, character_id, intimacy) VALUES (?, ?, ?) "
         "ON CONFLICT (user_id, character_id) DO UPDATE SET intimacy = intimacy + excluded.intimacy")
      .With(user_, characterId, amount)
      .Run();
}

HomeStore::Badges HomeStore::GetBadges() {
  Statement& row = db_.Prepare("SELECT memory, shop, info, present FROM home_badges WHERE user_id = ?").With(user_);
  // Without a row the info and present badges are lit. This differs from the zeros of a default
  // Badges, so callers can't tell from the result whether a row exists; BadgesOrdered answers
  // that.
  if (!row.Step()) return {0, 0, 1, 1};
  Badges badges{static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)),
                static_cast<int>(row.Int(3))};
  // The loops elsewhere step until the rows run out, but this read stops at its first row, so the
  // statement is reset by hand, after the values have been copied out.
  row.Reset();
  return badges;
}

bool HomeStore::BadgesOrdered() {
  Statement& row = db_.Prepare("SELECT 1 FROM home_badges WHERE user_id = ?").With(user_);
  const bool ordered = row.Step();
  row.Reset();
  return ordered;
}

void HomeStore::SetBadges(const Badges& badges) {
  db_.Prepare(
         "INSERT INTO home_badges (user_id, memory, shop, info, present) VALUES (?, ?, ?, ?, ?) "
         "ON CONFLICT (user_id) DO UPDATE SET memory = excluded.memory, shop = excluded.shop, "
         "info = excluded.info, present = excluded.present")
      .With(user_, badges.memory, badges.shop, badges.info, badges.present)
      .Run();
}

int HomeStore::WeatherCity() {
  return static_cast<int>(
      db_.Prepare("SELECT city_id FROM weather_cities WHERE user_id = ?").With(user_).IntValue().value_or(0));
}

void HomeStore::SetWeatherCity(int cityId) {
  // Having no area is stored as having no row, which WeatherCity reads back as 0, so a 0 never
  // reaches the table through here.
  if (cityId == 0) {
    db_.Prepare("DELETE FROM weather_cities WHERE user_id = ?").With(user_).Run();
    return;
  }
  db_.Prepare(
         "INSERT INTO weather_cities (user_id, city_id) VALUES (?, ?) "
         "ON CONFLICT (user_id) DO UPDATE SET city_id = excluded.city_id")
      .With(user_, cityId)
      .Run();
}

int HomeStore::TapsOn(const std::string& day) {
  return static_cast<int>(db_.Prepare("SELECT taps FROM intimacy_taps WHERE user_id = ? AND day = ?")
                              .With(user_, day)
                              .IntValue()
                              .value_or(0));
}

void HomeStore::CountTap(const std::string& day) {
  // Only the current day's count is kept.
  db_.Prepare("DELETE FROM intimacy_taps WHERE user_id = ? AND day <> ?").With(user_, day).Run();
  // The first tap of a day inserts 1 and the next turns it into 2. After the delete above, a
  // change of day starts again from 1, and TapsOn for an earlier day then answers 0.
  db_.Prepare(
         "INSERT INTO intimacy_taps (user_id, day, taps) VALUES (?, ?, 1) "
         "ON CONFLICT (user_id, day) DO UPDATE SET taps = taps + 1")
      .With(user_, day)
      .Run();
}

std::map<std::string, std::int64_t> HomeStore::Counters() {
  std::map<std::string, std::int64_t> counters;
  Statement& rows = db_.Prepare("SELECT name, value FROM mission_counters WHERE user_id = ?").With(user_);
  while (rows.Step()) counters[rows.Text(0)] = rows.Int(1);
  return counters;
}

void HomeStore::AddToCounter(const std::string& name, std::int64_t amount) {
  // The amount is added and not set: adding 3 twice under one name leaves 6. A name not seen
  // before starts at the amount.
  db_.Prepare(
         "INSERT INTO mission_counters (user_id, name, value) VALUES (?, ?, ?) "
         "ON CONFLICT (user_id, name) DO UPDATE SET value = value + excluded.value")
      .With(user_, name, amount)
      .Run();
}

std::map<std::string, std::string> HomeStore::Dates() {
  std::map<std::string, std::string> dates;
  Statement& rows = db_.Prepare("SELECT name, value FROM mission_dates WHERE user_id = ?").With(user_);
  while (rows.Step()) dates[rows.Text(0)] = rows.Text(1);
  return dates;
}

void HomeStore::SetDate(const std::string& name, const std::string& when) {
  db_.Prepare(
         "INSERT INTO mission_dates (user_id, name, value) VALUES (?, ?, ?) "
         "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value")
      .With(user_, name, when)
      .Run();
}

std::set<int> HomeStore::ClaimedStandard() {
  std::set<int> ids;
  Statement& rows =
      db_.Prepare("SELECT mission_id FROM mission_claims WHERE user_id = ? AND daily = 0").With(user_);
  while (rows.Step()) ids.insert(static_cast<int>(rows.Int(0)));
  return ids;
}

std::set<int> HomeStore::ClaimedDaily(const std::string& day) {
  std::set<int> ids;
  Statement& rows =
      db_.Prepare("SELECT mission_id FROM mission_claims WHERE user_id = ? AND daily = 1 AND day = ?").With(user_, day);
  while (rows.Step()) ids.insert(static_cast<int>(rows.Int(0)));
  return ids;
}

void HomeStore::Claim(bool daily, int missionId, const std::string& day) {
  // The day is part of the key. A standard mission is stored under the empty day whatever day is
  // passed, so it can be claimed once; a daily one gets a new row on each mission day. Claiming
  // again under the same key changes nothing and raises no error.
  db_.Prepare("INSERT OR IGNORE INTO mission_claims (user_id, daily, mission_id, day) VALUES (?, ?, ?, ?)")
      .With(user_, daily, missionId, daily ? day : std::string())
      .Run();
}

}  // namespace nk::localserver
