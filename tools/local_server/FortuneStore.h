// What the server keeps of an account's daily fortunes, in a table of its own (Tables()),
// gone with the account: the fortune drawn on each mission day (rank, message, lucky food
// and item) and whether its reward was given. Inside the request's transaction, under the
// server's lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class FortuneStore {
 public:
  // The messages of each rank, the lucky foods and items: the app's tables hold these.
  static constexpr int kMessagesPerRank = 3;
  static constexpr int kLuckyRows = 12;

  struct Fortune {
    int star = 0;
    int text = 0;
    int food = 0;
    int item = 0;
    bool rewarded = false;
  };

  // The "fortunes" table.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  FortuneStore(Database& db, const std::string& userId);

  // The fortune of the mission day ("yyyy-MM-dd"), if drawn.
  std::optional<Fortune> On(const std::string& day);
  // Draws the day's fortune (the same for the same account and day); the one drawn before
  // when there is one.
  Fortune Draw(const std::string& day);
  void MarkRewarded(const std::string& day);

 private:
  Database& db_;
  std::int64_t user_;
  std::string userId_;
};

}  // namespace nk::localserver
