/*
 * Reads and writes one account's costume sets and looked-at items as rows keyed by the account
 * number taken in the constructor. Each call runs its own SQL statement and nothing is cached in
 * the object, so a read sees what an earlier save stored. Reading never creates a row: defaults
 * are computed on the way out.
 */
#include "tools/local_server/ShopStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

// The kind column holds the number of SetKind (0 for Main, 1 for Status), so renumbering the enum
// would give stored rows another meaning.
Schema::Part ShopStore::Tables() {
  return {"shop",
          {
              R"sql(
CREATE TABLE costume_sets (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  character_id INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  clothes INTEGER NOT NULL,
  background INTEGER NOT NULL,
  head INTEGER NOT NULL,
  face1 INTEGER NOT NULL,
  face2 INTEGER NOT NULL,
  ear INTEGER NOT NULL,
  neck INTEGER NOT NULL,
  PRIMARY KEY (user_id, character_id, kind)
);
CREATE TABLE checked_items (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  item_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, item_id)
);
)sql",
          }};
}

ShopStore::ShopStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

ShopStore::CostumeSet ShopStore::Costume(int characterId, SetKind kind) {
  Statement& row = db_.Prepare(
                          "SELECT clothes, background, head, face1, face2, ear, neck FROM costume_sets "
                          "WHERE user_id = ? AND character_id = ? AND kind = ?")
                       .With(user_, characterId, static_cast<int>(kind));
  // An unsaved set for character 3 comes back as clothes 3, background 173 and 0 elsewhere.
  if (!row.Step()) return CostumeSet::DefaultOf(characterId);
  CostumeSet set;
  int c = 0;
  // The pointers follow the SELECT's column order, indexes 0 to 6; change one list and the other
  // must change with it, or values land in the wrong fields.
  for (int* field : {&set.clothes, &set.background, &set.head, &set.face1, &set.face2, &set.ear, &set.neck})
    *field = static_cast<int>(row.Int(c++));
  // Only one row is stepped, so the statement is reset here instead of being left open on it.
  row.Reset();
  return set;
}

// The conflict target is the table's primary key, so a second save overwrites all seven values of
// that row; a caller changing one piece must pass the other six too.
void ShopStore::SaveCostume(int characterId, SetKind kind, const CostumeSet& set) {
  db_.Prepare(
         "INSERT INTO costume_sets (user_id, character_id, kind, clothes, background, head, face1, face2, ear, neck) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_id, character_id, kind) DO UPDATE SET "
         "clothes = excluded.clothes, background = excluded.background, head = excluded.head, "
         "face1 = excluded.face1, face2 = excluded.face2, ear = excluded.ear, neck = excluded.neck")
      .With(user_, characterId, static_cast<int>(kind), set.clothes, set.background, set.head, set.face1, set.face2,
            set.ear, set.neck)
      .Run();
}

std::set<int> ShopStore::CheckedItems() {
  std::set<int> items;
  Statement& rows = db_.Prepare("SELECT item_id FROM checked_items WHERE user_id = ?").With(user_);
  while (rows.Step()) items.insert(static_cast<int>(rows.Int(0)));
  return items;
}

// A repeated mark hits the primary key and is ignored.
void ShopStore::MarkChecked(int itemId) {
  db_.Prepare("INSERT OR IGNORE INTO checked_items (user_id, item_id) VALUES (?, ?)").With(user_, itemId).Run();
}

}  // namespace nk::localserver
