/*
 * Records which stories an account has read, numbering each new one so that the list can be
 * returned in reading order. MarkRead also tells its caller whether the reading was the first,
 * which decides if intimacy is raised.
 */
#include "tools/local_server/StoryStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

Schema::Part StoryStore::Tables() {
  return {"stories",
          {
              R"sql(
CREATE TABLE read_scenarios (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  scenario_id INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (user_id, scenario_id)
);
)sql",
          }};
}

StoryStore::StoryStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

std::vector<int> StoryStore::ReadIds() {
  std::vector<int> ids;
  Statement& rows =
      db_.Prepare("SELECT scenario_id FROM read_scenarios WHERE user_id = ? ORDER BY seq").With(user_);
  while (rows.Step()) ids.push_back(static_cast<int>(rows.Int(0)));
  return ids;
}

bool StoryStore::MarkRead(int scenarioId) {
  Statement& seen =
      db_.Prepare("SELECT 1 FROM read_scenarios WHERE user_id = ? AND scenario_id = ?").With(user_, scenarioId);
  const bool before = seen.Step();
  // The lookup is finished before the insert into the same table.
  seen.Reset();
  if (before) return false;
  // MAX without GROUP BY yields one row even for an account with no readings, where COALESCE makes
  // the first seq 1; after a highest seq of 4 the next is 5.
  db_.Prepare(
         "INSERT INTO read_scenarios (user_id, scenario_id, seq) "
         "SELECT ?, ?, COALESCE(MAX(seq), 0) + 1 FROM read_scenarios WHERE user_id = ?")
      .With(user_, scenarioId, user_)
      .Run();
  return true;
}

}  // namespace nk::localserver
