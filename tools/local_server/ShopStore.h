// What the server keeps of an account's shop, in tables of its own (Tables()), gone with the
// account: the two costume sets of each character (main, which the home screen shows, and
// status) and the items the user has looked at. A set never saved is the character's
// everyday costume in the usual room. Inside the request's transaction, under the server's
// lock. The items the account owns are the notices' store's (presents and purchases).
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class ShopStore {
 public:
  static constexpr int kCharacters = 5;
  // The room every character starts in.
  static constexpr int kDefaultBackground = 173;

  enum class SetKind { Main = 0, Status = 1 };

  struct CostumeSet {
    int clothes = 0, background = 0, head = 0, face1 = 0, face2 = 0, ear = 0, neck = 0;
    bool operator==(const CostumeSet&) const = default;
    // The everyday outfit is the shop item of the character's own number.
    static CostumeSet DefaultOf(int characterId) { return {characterId, kDefaultBackground, 0, 0, 0, 0, 0}; }
  };

  // The "shop" tables.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  ShopStore(Database& db, const std::string& userId);

  CostumeSet Costume(int characterId, SetKind kind);
  void SaveCostume(int characterId, SetKind kind, const CostumeSet& set);

  std::set<int> CheckedItems();
  void MarkChecked(int itemId);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
