// The tables of every feature of the server. A feature adds its own Part here, named after
// it, with its steps in order; its per-account tables refer to accounts (user_id) so that
// they go with the account.
#include "tools/local_server/Schema.h"

namespace nk::localserver {

void DeclareServerSchema(Schema& schema) {
  schema.Add("accounts", {
                             R"sql(
CREATE TABLE server_values (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT INTO server_values (key, value) VALUES ('next_user_id', 100001), ('rules_version', 1), ('legacy_imported', 0);
CREATE TABLE accounts (
  user_id INTEGER PRIMARY KEY,
  password_salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  device TEXT NOT NULL,
  os TEXT NOT NULL,
  registered TEXT NOT NULL,
  generation INTEGER NOT NULL DEFAULT 0,
  locked INTEGER NOT NULL DEFAULT 0,
  rules_accepted INTEGER NOT NULL DEFAULT 0,
  progress INTEGER NOT NULL DEFAULT 0,
  bath_flag INTEGER NOT NULL DEFAULT 0,
  sleep_flag INTEGER NOT NULL DEFAULT 0,
  weather_flag INTEGER NOT NULL DEFAULT 0,
  pedometer_flag INTEGER NOT NULL DEFAULT 0,
  divination_flag INTEGER NOT NULL DEFAULT 0,
  menu_proposal_flag INTEGER NOT NULL DEFAULT 0,
  shop_flag INTEGER NOT NULL DEFAULT 0,
  exp INTEGER NOT NULL DEFAULT 0,
  coin INTEGER NOT NULL DEFAULT 0,
  last_status_get TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tokens (
  id INTEGER PRIMARY KEY,
  hash TEXT NOT NULL UNIQUE,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  generation INTEGER NOT NULL,
  issued INTEGER NOT NULL,
  expired INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tokens_by_account ON tokens (user_id, id);
CREATE TABLE members (
  email TEXT PRIMARY KEY,
  password_salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  user_id INTEGER REFERENCES accounts (user_id) ON DELETE SET NULL
);
CREATE TABLE migration_tickets (
  hash TEXT PRIMARY KEY,
  email TEXT NOT NULL,
  user_id INTEGER REFERENCES accounts (user_id) ON DELETE CASCADE
);
)sql",
                         });
  // The review reward (the server time it was given; once per account) and the shares (how
  // many, and the day of the last one that earned the share reward).
  schema.Add("rewards", {
                            R"sql(
CREATE TABLE rewards (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  review_received TEXT NOT NULL DEFAULT '',
  shares INTEGER NOT NULL DEFAULT 0,
  sns_rewarded_on TEXT NOT NULL DEFAULT ''
);
)sql",
                        });
  // The profile the user gives (names, birthday, favourite, comment) and the companion on
  // the home screen with its costume.
  schema.Add("profiles", {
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
                         });
  // The home screen and the missions: intimacy per character, badges, the weather area, the
  // intimacy taps of the current mission day, the mission record's counters and dates, and
  // the missions claimed (day '' for standard missions).
  schema.Add("home", {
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
                     });
  // The notice screen and the items: the notices each account has read, the presents it was
  // given (received_at NULL until received; active_end NULL without an end), the items it
  // owns (from presents and purchases) and its purchases.
  schema.Add("notices", {
                            R"sql(
CREATE TABLE notice_reads (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  notice_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, notice_id)
);
CREATE TABLE presents (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  present_id INTEGER NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  item_type INTEGER NOT NULL,
  target_character INTEGER NOT NULL,
  item_value INTEGER NOT NULL,
  given_at INTEGER NOT NULL,
  active_end INTEGER,
  received_at INTEGER,
  PRIMARY KEY (user_id, present_id)
);
CREATE TABLE user_items (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  item_id INTEGER NOT NULL,
  acquired_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, item_id)
);
CREATE TABLE buy_history (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  item_id INTEGER NOT NULL,
  price INTEGER NOT NULL,
  bought_at INTEGER NOT NULL
);
CREATE INDEX buy_history_by_account ON buy_history (user_id, bought_at);
)sql",
                        });
}

}  // namespace nk::localserver
