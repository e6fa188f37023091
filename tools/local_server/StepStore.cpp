/*
 * Keeps one step count per account and date, each upload replacing the last. The upload endpoint
 * reads the old count before storing the new one, because the difference is what it adds to the
 * running counter.
 */
#include "tools/local_server/StepStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

Schema::Part StepStore::Tables() {
  return {"steps",
          {
              R"sql(
CREATE TABLE daily_steps (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  steps INTEGER NOT NULL,
  PRIMARY KEY (user_id, date)
);
)sql",
          }};
}

StepStore::StepStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

// With 3000 stored and 4500 uploaded the caller adds 1500; a date without a row counts as 0, so
// its first upload adds in full.
std::int64_t StepStore::StepsOn(const std::string& date) {
  return db_.Prepare("SELECT steps FROM daily_steps WHERE user_id = ? AND date = ?")
      .With(user_, date)
      .IntValue()
      .value_or(0);
}

void StepStore::SetSteps(const std::string& date, std::int64_t steps) {
  db_.Prepare(
         "INSERT INTO daily_steps (user_id, date, steps) VALUES (?, ?, ?) "
         "ON CONFLICT (user_id, date) DO UPDATE SET steps = excluded.steps")
      .With(user_, date, steps)
      .Run();
}

// The first seven characters of "yyyy-MM-dd" are the month, and the map's text order is date order
// because the fields have fixed widths.
std::map<std::string, std::int64_t> StepStore::StepsIn(const std::string& month) {
  std::map<std::string, std::int64_t> steps;
  Statement& rows = db_.Prepare("SELECT date, steps FROM daily_steps WHERE user_id = ? AND substr(date, 1, 7) = ?")
                        .With(user_, month);
  while (rows.Step()) steps[rows.Text(0)] = rows.Int(1);
  return steps;
}

}  // namespace nk::localserver
