// What the server keeps of an account's review reward and shares, in a table of its own
// (Tables()), gone with the account: when the review reward was given (once per account),
// how many shares the account reported, and the day of the last share that earned the share
// reward. Inside the request's transaction, under the server's lock.
#pragma once

#include <optional>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class RewardStore {
 public:
  // The "rewards" table.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  RewardStore(Database& db, const std::string& userId);

  bool ReviewRewarded();
  // now: the server time it was given.
  void MarkReviewRewarded(const std::string& now);
  // Counts a share on the server day ("yyyy-MM-dd"); whether it is the day's first, which
  // earns the share reward.
  bool CountShare(const std::string& day);
  bool EverShared();

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
