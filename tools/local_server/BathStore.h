// What the server keeps of an account's baths, in a table of its own (Tables()), gone with
// the account: every bath record the after-bath rating posted, in the order they came, with
// the server time it was saved at. Inside the request's transaction, under the server's lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class BathStore {
 public:
  struct Record {
    // "yyyy-MM-dd HH:mm:ss", server time (Japan), as FormatServerTime writes it.
    std::string savedAt;
    int relaxation = 0;  // 1 (best) to 5
    int bathStyle = 0;   // 1 slow, 2 quick, 3 shower, 4 personalised; 0 when the app lost it
    int bathTime = 0;    // seconds
    bool operator==(const Record&) const = default;
  };

  // The "bath" table.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  BathStore(Database& db, const std::string& userId);

  void Add(const Record& record);
  // The records saved in the calendar month (1 to 12) of the server's clock, oldest first.
  std::vector<Record> Month(int year, int month);
  // Every record, oldest first.
  std::vector<Record> All();

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
