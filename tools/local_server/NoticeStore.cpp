/*
 * Each method is one or two SQL statements on the account's rows, with the account number
 * converted once in the constructor and bound into each of them. A present starts as a row without
 * a received time, from GiveSamplePresents or Give; Presents and FindPresent read it back, and
 * MarkReceived stamps it. The steps are deliberately narrow: MarkReceived puts no item into
 * user_items, and AddPurchase neither adds the item nor takes coins, so the caller combines them
 * inside one transaction.
 */
#include "tools/local_server/NoticeStore.h"

#include "tools/local_server/AccountNumber.h"
#include "tools/local_server/SampleNotices.h"

namespace nk::localserver {
namespace {

// 86400; turns a sample present's length in days into Unix seconds.
constexpr std::int64_t kDaySeconds = 24 * 3600;
// Presents the operator gives later are numbered from here, above the samples'.
constexpr int kFirstGivenId = 100;

}  // namespace

// The notices each account has read, the presents it was given (received_at NULL until
// received; active_end NULL without an end), the items it owns (from presents and
// purchases) and its purchases.
Schema::Part NoticeStore::Tables() {
  // The two-column primary keys are what INSERT OR IGNORE relies on in MarkRead,
  // GiveSamplePresents and AddItem to make a repeat harmless. buy_history has an id of its own
  // instead, so the same item can be recorded more than once, and its index fits the filter and
  // the order of Purchases.
  return {"notices",
          {
              R"sql(
CREATE TABLE notice_reads (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  notice_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, notice_id)
);
CREATE TABLE presents (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  present_id INTEGER NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  item_type INTEGER NOT NULL,
  target_character INTEGER NOT NULL,
  item_value INTEGER NOT NULL,
  given_at INTEGER NOT NULL,
  active_end INTEGER,
  received_at INTEGER,
  PRIMARY KEY (user_id, present_id)
);
CREATE TABLE user_items (
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  item_id INTEGER NOT NULL,
  acquired_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, item_id)
);
CREATE TABLE buy_history (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  item_id INTEGER NOT NULL,
  price INTEGER NOT NULL,
  bought_at INTEGER NOT NULL
);
CREATE INDEX buy_history_by_account ON buy_history (user_id, bought_at);
)sql",
          }};
}

// The database is held by reference and must outlive the store.
NoticeStore::NoticeStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

std::set<int> NoticeStore::ReadNotices() {
  std::set<int> read;
  Statement& rows = db_.Prepare("SELECT notice_id FROM notice_reads WHERE user_id = ?").With(user_);
  while (rows.Step()) read.insert(static_cast<int>(rows.Int(0)));
  return read;
}

// A notice already marked is left alone. The id is not checked against the existing notices, and
// the table has no foreign key for it.
void NoticeStore::MarkRead(int noticeId) {
  db_.Prepare("INSERT OR IGNORE INTO notice_reads (user_id, notice_id) VALUES (?, ?)").With(user_, noticeId).Run();
}

// The registration time serves both as the time given and as the start of the period: with 7 days
// and a registration at 1000000, the end is 1000000 + 7 * 86400 = 1604800. A sample without days
// gets NULL, no end. Since existing rows are ignored, a later call with another time moves no end
// and clears no received mark.
void NoticeStore::GiveSamplePresents(std::int64_t registeredAt) {
  Statement& insert = db_.Prepare(
      "INSERT OR IGNORE INTO presents (user_id, present_id, title, body, item_type, target_character, item_value, "
      "given_at, active_end) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const SamplePresent& p : SamplePresents()) {
    const std::optional<std::int64_t> end =
        p.days ? std::optional<std::int64_t>(registeredAt + *p.days * kDaySeconds) : std::nullopt;
    insert.With(user_, p.id, p.title, p.body, static_cast<int>(p.type), p.targetCharacter, p.value, registeredAt, end)
        .Run();
  }
}

// The highest id from 100 up is taken, plus one. Without such a present, IFNULL supplies 99 and
// the first id is 100, the next 101; sample ids below 100 are filtered out and do not count.
// Reading the maximum and inserting are separate statements, so both must run in the same
// transaction.
int NoticeStore::Give(const Present& present) {
  const int id = static_cast<int>(
      db_.Prepare("SELECT IFNULL(MAX(present_id), ?) + 1 FROM presents WHERE user_id = ? AND present_id >= ?")
          .With(kFirstGivenId - 1, user_, kFirstGivenId)
          .IntValue()
          .value_or(kFirstGivenId));
  // A plain INSERT, so a clash of ids is an error and not a silently lost present. received_at is
  // not among the columns: a present starts unreceived even if present.receivedAt is set.
  Statement& insert = db_.Prepare(
      "INSERT INTO presents (user_id, present_id, title, body, item_type, target_character, item_value, given_at, "
      "active_end) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert
      .With(user_, id, present.title, present.body, present.itemType, present.targetCharacter, present.itemValue,
            present.givenAt, present.activeEnd)
      .Run();
  return id;
}

namespace {

// The order is fixed by the column indexes 0 to 8 that Presents reads; a column added or moved
// here has to be changed there too.
constexpr const char* kPresentColumns =
    "present_id, title, body, item_type, target_character, item_value, given_at, active_end, received_at";

}  // namespace

// The sample presents share one given_at, so present_id breaks the tie and keeps the order the
// same from call to call.
std::vector<NoticeStore::Present> NoticeStore::Presents() {
  std::vector<Present> presents;
  Statement& rows = db_.Prepare(std::string("SELECT ") + kPresentColumns +
                                " FROM presents WHERE user_id = ? ORDER BY given_at DESC, present_id DESC");
  rows.With(user_);
  while (rows.Step()) {
    Present p;
    p.id = static_cast<int>(rows.Int(0));
    p.title = rows.Text(1);
    p.body = rows.Text(2);
    p.itemType = static_cast<int>(rows.Int(3));
    p.targetCharacter = static_cast<int>(rows.Int(4));
    p.itemValue = static_cast<int>(rows.Int(5));
    p.givenAt = rows.Int(6);
    // Read as optional so that NULL (no end, not yet received) stays distinct from a time of 0.
    p.activeEnd = rows.OptionalInt(7);
    p.receivedAt = rows.OptionalInt(8);
    presents.push_back(std::move(p));
  }
  return presents;
}

// Searches the account's whole list, so another account's present is never found. Received and
// expired presents are returned as well; the caller has to look at receivedAt and ExpiredAt. The
// list is a temporary, which is why the match can be moved out of it.
std::optional<NoticeStore::Present> NoticeStore::FindPresent(int presentId) {
  for (Present& p : Presents())
    if (p.id == presentId) return std::move(p);
  return std::nullopt;
}

// The IS NULL condition keeps the first received time. A repeat or an unknown id changes no row
// and is not reported, so whether a reward is still due must be decided before this call.
void NoticeStore::MarkReceived(int presentId, std::int64_t now) {
  db_.Prepare("UPDATE presents SET received_at = ? WHERE user_id = ? AND present_id = ? AND received_at IS NULL")
      .With(now, user_, presentId)
      .Run();
}

// An item already owned keeps its first acquired_at.
void NoticeStore::AddItem(int itemId, std::int64_t now) {
  db_.Prepare("INSERT OR IGNORE INTO user_items (user_id, item_id, acquired_at) VALUES (?, ?, ?)")
      .With(user_, itemId, now)
      .Run();
}

std::set<int> NoticeStore::Items() {
  std::set<int> items;
  Statement& rows = db_.Prepare("SELECT item_id FROM user_items WHERE user_id = ?").With(user_);
  while (rows.Step()) items.insert(static_cast<int>(rows.Int(0)));
  return items;
}

void NoticeStore::AddPurchase(const Purchase& purchase) {
  db_.Prepare("INSERT INTO buy_history (user_id, item_id, price, bought_at) VALUES (?, ?, ?, ?)")
      .With(user_, purchase.itemId, purchase.price, purchase.boughtAt)
      .Run();
}

// Purchases made in the same second are kept in order by id.
std::vector<NoticeStore::Purchase> NoticeStore::Purchases() {
  std::vector<Purchase> purchases;
  Statement& rows =
      db_.Prepare("SELECT item_id, price, bought_at FROM buy_history WHERE user_id = ? ORDER BY bought_at, id")
          .With(user_);
  while (rows.Step())
    purchases.push_back({static_cast<int>(rows.Int(0)), static_cast<int>(rows.Int(1)), rows.Int(2)});
  return purchases;
}

}  // namespace nk::localserver
