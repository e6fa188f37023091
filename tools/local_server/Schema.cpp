/*
 * Brings a database up to the declared steps of each feature. Add collects the parts, and Apply
 * runs them in the order they were added, so a part whose tables refer to another's must come
 * later.
 */
#include "tools/local_server/Schema.h"

#include <fmt/format.h>

namespace nk::localserver {

void Schema::Add(Part part) { parts_.push_back(std::move(part)); }

// A feature without a row counts as version 0, so all its steps run.
int Schema::VersionOf(Database& db, std::string_view feature) {
  return static_cast<int>(
      db.Prepare("SELECT version FROM schema_versions WHERE feature = ?").With(feature).IntValue().value_or(0));
}

void Schema::Apply(Database& db) const {
  // Must come first, as VersionOf reads this table.
  db.Execute("CREATE TABLE IF NOT EXISTS schema_versions (feature TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  for (const Part& part : parts_) {
    Transaction transaction(db);
    const int version = VersionOf(db, part.feature);
    const int declared = static_cast<int>(part.steps.size());
    if (version > declared)
      throw DatabaseError(fmt::format("local server: the database {} holds version {} of the {} tables, newer than "
                                      "this server's {}",
                                      db.file().string(), version, part.feature, declared));
    if (version == declared) continue;
    // With version 2 and five steps declared, the steps at index 2, 3 and 4 run and 5 is stored.
    for (int step = version; step < declared; ++step) db.Execute(part.steps[static_cast<std::size_t>(step)]);
    db.Prepare("INSERT INTO schema_versions (feature, version) VALUES (?, ?) "
               "ON CONFLICT (feature) DO UPDATE SET version = excluded.version")
        .With(part.feature, declared)
        .Run();
    transaction.Commit();
  }
}

}  // namespace nk::localserver
