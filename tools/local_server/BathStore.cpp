/*
 * Appends one account's bath records and reads them back, for a month or in full, through one
 * shared row reader. That reader takes columns by position, so both queries must select the same
 * four in the same order. Sorting by record_id keeps records saved within the same second in the
 * order they came.
 */
#include "tools/local_server/BathStore.h"

#include <fmt/format.h>

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

// One row per bath record; record_id keeps the order in which they came. saved_at is the
// server time text, so a month is a prefix of it.
Schema::Part BathStore::Tables() {
  return {"bath",
          {
              R"sql(
CREATE TABLE bath_records (
  record_id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  saved_at TEXT NOT NULL,
  relaxation INTEGER NOT NULL,
  bath_style INTEGER NOT NULL,
  bath_time INTEGER NOT NULL
);
CREATE INDEX bath_records_by_user ON bath_records (user_id, saved_at);
)sql",
          }};
}

BathStore::BathStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

void BathStore::Add(const Record& record) {
  db_.Prepare(
         "INSERT INTO bath_records (user_id, saved_at, relaxation, bath_style, bath_time) VALUES (?, ?, ?, ?, ?)")
      .With(user_, record.savedAt, record.relaxation, record.bathStyle, record.bathTime)
      .Run();
}

namespace {

// Reads until Step() returns false, which also resets the cached statement, so no row stays open
// for its next use.
std::vector<BathStore::Record> ReadRows(Statement& rows) {
  std::vector<BathStore::Record> out;
  while (rows.Step())
    out.push_back({rows.Text(0), static_cast<int>(rows.Int(1)), static_cast<int>(rows.Int(2)),
                   static_cast<int>(rows.Int(3))});
  return out;
}

}  // namespace

std::vector<BathStore::Record> BathStore::Month(int year, int month) {
  // Year 2024 and month 3 give "2024-03-%". The zero padding has to match saved_at: "2024-3-%"
  // would find nothing.
  const std::string prefix = fmt::format("{:04}-{:02}-%", year, month);
  return ReadRows(db_.Prepare(
                         "SELECT saved_at, relaxation, bath_style, bath_time FROM bath_records "
                         "WHERE user_id = ? AND saved_at LIKE ? ORDER BY record_id")
                      .With(user_, prefix));
}

std::vector<BathStore::Record> BathStore::All() {
  return ReadRows(db_.Prepare(
                         "SELECT saved_at, relaxation, bath_style, bath_time FROM bath_records "
                         "WHERE user_id = ? ORDER BY record_id")
                      .With(user_));
}

}  // namespace nk::localserver
