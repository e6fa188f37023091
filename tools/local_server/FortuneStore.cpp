/*
 * Derives a day's fortune from a hash of account and day and stores it as one row per pair. Draw
 * looks for the row through On and inserts only when there is none; MarkRewarded later sets the
 * flag that On reads back.
 */
#include "tools/local_server/FortuneStore.h"

#include <array>

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {
namespace {

// FNV-1a over the bytes; the unsigned product wraps, so a text hashes alike on every platform,
// which std::hash does not promise.
std::uint32_t Hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Out of 100 draws: one star 8, two 20, three 36, four 24, five 12.
int StarOf(std::uint32_t roll) {
  // Running totals of the chances: a roll of 128 gives r = 28, not below 28 but below 64, so three
  // stars.
  constexpr std::array<int, 5> kUpTo = {8, 28, 64, 88, 100};
  const int r = static_cast<int>(roll % 100);
  for (int star = 1; star <= 5; ++star)
    if (r < kUpTo[static_cast<std::size_t>(star - 1)]) return star;
  return 3;
}

}  // namespace

Schema::Part FortuneStore::Tables() {
  return {"fortunes",
          {
              R"sql(
CREATE TABLE fortunes (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  star INTEGER NOT NULL,
  text_id INTEGER NOT NULL,
  food INTEGER NOT NULL,
  item INTEGER NOT NULL,
  rewarded INTEGER NOT NULL,
  PRIMARY KEY (user_id, day)
);
)sql",
          }};
}

FortuneStore::FortuneStore(Database& db, const std::string& userId)
    : db_(db), user_(AccountNumber(userId)), userId_(userId) {}

std::optional<FortuneStore::Fortune> FortuneStore::On(const std::string& day) {
  Statement& row =
      db_.Prepare("SELECT star, text_id, food, item, rewarded FROM fortunes WHERE user_id = ? AND day = ?").With(user_, day);
  if (!row.Step()) return std::nullopt;
  Fortune fortune{static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)),
                  static_cast<int>(row.Int(3)), row.Int(4) != 0};
  // Ends the read once the values are copied out, as the statement is kept for later calls.
  row.Reset();
  return fortune;
}

FortuneStore::Fortune FortuneStore::Draw(const std::string& day) {
  if (std::optional<Fortune> drawn = On(day)) return *drawn;
  const std::uint32_t h = Hash(userId_ + "#" + day);
  Fortune fortune;
  fortune.star = StarOf(h);
  // Ids start at 1: for h = 0x300 the shift leaves 3, and 3 % 3 + 1 is message 1.
  fortune.text = 1 + static_cast<int>((h >> 8) % kMessagesPerRank);
  fortune.food = 1 + static_cast<int>((h >> 12) % kLuckyRows);
  fortune.item = 1 + static_cast<int>((h >> 20) % kLuckyRows);
  db_.Prepare("INSERT INTO fortunes (user_id, day, star, text_id, food, item, rewarded) VALUES (?, ?, ?, ?, ?, ?, 0)")
      .With(user_, day, fortune.star, fortune.text, fortune.food, fortune.item)
      .Run();
  return fortune;
}

// Changes nothing when the day has no row, so the fortune must be drawn first.
void FortuneStore::MarkRewarded(const std::string& day) {
  db_.Prepare("UPDATE fortunes SET rewarded = 1 WHERE user_id = ? AND day = ?").With(user_, day).Run();
}

}  // namespace nk::localserver
