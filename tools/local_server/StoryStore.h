// What the server keeps of an account's stories: the ids of the story files read, in the
// order they were first read, gone with the account. Inside the request's transaction,
// under the server's lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class StoryStore {
 public:
  // The "stories" tables.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  StoryStore(Database& db, const std::string& userId);

  // In the order of their first reading.
  std::vector<int> ReadIds();
  // False when the story was read before (nothing changes then).
  bool MarkRead(int scenarioId);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
