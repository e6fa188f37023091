// What the server keeps of an account's notices and presents and of its items, in tables of
// its own (Tables()), gone with the account: the notices it has
// read, the presents it was given with their received marks, the items it owns and what it
// bought. Inside the request's transaction, under the server's lock. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class NoticeStore {
 public:
  struct Present {
    int id = 0;
    std::string title;
    std::string body;
    int itemType = 0;
    int targetCharacter = 0;
    int itemValue = 0;
    // When it came into the present box.
    std::int64_t givenAt = 0;
    std::optional<std::int64_t> activeEnd;
    std::optional<std::int64_t> receivedAt;

    bool ExpiredAt(std::int64_t now) const { return activeEnd && *activeEnd < now; }
  };
  struct Purchase {
    int itemId = 0;
    int price = 0;
    std::int64_t boughtAt = 0;
  };

  // The "notices" tables.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  NoticeStore(Database& db, const std::string& userId);

  std::set<int> ReadNotices();
  void MarkRead(int noticeId);

  // The sample presents, given at the registration; presents already there are kept as
  // they are.
  void GiveSamplePresents(std::int64_t registeredAt);
  // A present of the operator's; its id (the next free one) is returned, and present.id is
  // not read.
  int Give(const Present& present);
  // Newest first.
  std::vector<Present> Presents();
  std::optional<Present> FindPresent(int presentId);
  void MarkReceived(int presentId, std::int64_t now);

  // An item comes into the account's wardrobe (once).
  void AddItem(int itemId, std::int64_t now);
  std::set<int> Items();
  void AddPurchase(const Purchase& purchase);
  // In the order they were bought.
  std::vector<Purchase> Purchases();

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
