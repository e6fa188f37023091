/*
 * Keeps one row per account, shared by the review reward and the share count. Whichever is
 * recorded first creates the row, and each upsert names only its own columns, so neither disturbs
 * the other.
 */
#include "tools/local_server/RewardStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

// The review reward (the server time it was given; once per account) and the shares (how
// many, and the day of the last one that earned the share reward).
Schema::Part RewardStore::Tables() {
  return {"rewards",
          {
              R"sql(
CREATE TABLE rewards (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (user_id) ON DELETE CASCADE,
  review_received TEXT NOT NULL DEFAULT '',
  shares INTEGER NOT NULL DEFAULT 0,
  sns_rewarded_on TEXT NOT NULL DEFAULT ''
);
)sql",
          }};
}

RewardStore::RewardStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

// The row may exist because of shares alone, so finding it is not enough: the time must also be
// filled in.
bool RewardStore::ReviewRewarded() {
  const std::optional<std::string> receivedAt =
      db_.Prepare("SELECT review_received FROM rewards WHERE user_id = ?").With(user_).TextValue();
  return receivedAt && !receivedAt->empty();
}

// Does not check for an earlier reward and would replace its time; ask ReviewRewarded first.
void RewardStore::MarkReviewRewarded(const std::string& now) {
  db_.Prepare(
         "INSERT INTO rewards (user_id, review_received) VALUES (?, ?) ON CONFLICT (user_id) DO UPDATE SET "
         "review_received = excluded.review_received")
      .With(user_, now)
      .Run();
}

// The last rewarded day is read before the upsert overwrites it. Two shares on 2024-05-01 give
// true, then false, and one on 2024-05-02 gives true again; shares is then 3.
bool RewardStore::CountShare(const std::string& day) {
  const std::optional<std::string> rewardedOn =
      db_.Prepare("SELECT sns_rewarded_on FROM rewards WHERE user_id = ?").With(user_).TextValue();
  const bool reward = !rewardedOn || *rewardedOn != day;
  // An unrewarded share writes the old day back. Dereferencing rewardedOn is sound there, because
  // reward is false only when it holds a value.
  db_.Prepare(
         "INSERT INTO rewards (user_id, shares, sns_rewarded_on) VALUES (?, 1, ?) ON CONFLICT (user_id) DO UPDATE SET "
         "shares = shares + 1, sns_rewarded_on = excluded.sns_rewarded_on")
      .With(user_, reward ? day : *rewardedOn)
      .Run();
  return reward;
}

// An account without a row counts as 0 shares.
bool RewardStore::EverShared() {
  return db_.Prepare("SELECT shares FROM rewards WHERE user_id = ?").With(user_).IntValue().value_or(0) > 0;
}

}  // namespace nk::localserver
