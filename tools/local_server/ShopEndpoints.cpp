/*
 * Answers the shop and dressing-room requests: listing items, marking them as looked at, buying,
 * and reading or saving what a character wears. Each handler builds its stores from the call's
 * database and account, and those that need item data parse the catalog afresh. Input is checked
 * in full before anything is written, so a refused request leaves no partial change. Purchases and
 * costume changes also feed the mission counters, and a saved main set is copied to the profile
 * when it belongs to the home character.
 */
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ShopCatalog.h"
#include "tools/local_server/ShopStatus.h"
#include "tools/local_server/ShopStore.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;
using CostumeSet = ShopStore::CostumeSet;
using SetKind = ShopStore::SetKind;

// One row of "shopData", keys in the order the app's record lists them.
struct ShopRow {
  // GetShopList fills these by position, so a field added, removed or moved here needs the same
  // change in its initializer list. Neighbouring ints that are swapped would still compile.
  int id = 0;
  int price = 0;
  int clothes_type = 0;
  int unlock_character_id = 0;
  int unlock_character_intimacy = 0;
  int unlock_level = 0;
  int unlock_scenario = 0;
  int status_type1 = 0;
  int status_value1 = 0;
  int status_type2 = 0;
  int status_value2 = 0;
  std::string active_start;
  std::string active_end;
  // Both marks are 0 or 1 and belong to the account; the fields above them come from the catalog
  // and are the same for everyone.
  int checked = 0;
  int user_buy = 0;

  NK_FIELDS(id, price, clothes_type, unlock_character_id, unlock_character_intimacy, unlock_level, unlock_scenario,
            status_type1, status_value1, status_type2, status_value2, active_start, active_end, checked, user_buy)
};

struct ShopListReply {
  std::vector<ShopRow> shopData;

  NK_FIELDS(shopData)
};

struct CostumeRow {
  // RowOf fills these by position, in the order clothes, background, head, two face slots, ear,
  // neck.
  int clothes = 0, background = 0, accessary_head = 0, accessary_face_1 = 0, accessary_face_2 = 0,
      accessary_ear = 0, accessary_neck = 0;

  NK_FIELDS(clothes, background, accessary_head, accessary_face_1, accessary_face_2, accessary_ear, accessary_neck)
};

struct CharacterReply {
  // GetUserCharacter puts exactly one row in each list. The names are spelled like the keys
  // SetUserCharacter reads, so a corrected spelling on one side would part the two.
  std::vector<CostumeRow> user_chracter;
  std::vector<CostumeRow> user_status_chracter;

  NK_FIELDS(user_chracter, user_status_chracter)
};

// Why a request cannot be taken, with its code; nothing of it is kept then.
struct Refused {
  // Thrown by CharacterOf and ReadSet; the handlers that call them catch it and pass the code to
  // ApiReply::Error.
  std::int64_t code;
};

// Translates between the store's short slot names and the reply's longer ones; the order must
// follow CostumeRow's fields.
CostumeRow RowOf(const CostumeSet& s) { return {s.clothes, s.background, s.head, s.face1, s.face2, s.ear, s.neck}; }

// What the account owns: what it was given or bought, and every free item.
std::set<int> OwnedItems(ApiCall& call, const ShopCatalog& catalog) {
  std::set<int> owned = NoticeStore(call.state.database(), call.account->userId).Items();
  // Free items are added to this set in memory and not stored, so an item whose price drops to 0
  // in the table counts as owned by everyone at once.
  for (const ShopCatalogItem& item : catalog.items())
    if (item.price <= 0) owned.insert(item.id);
  return owned;
}

int CharacterOf(const Json& request) {
  const std::optional<std::int64_t> id = IntField(request, "character_id");
  // The range is tested on the 64-bit value, before the cast could cut a large number down to a
  // valid id.
  if (!id || *id < 1 || *id > ShopStore::kCharacters) throw Refused{ErrorCode::PARAMETER_VALIDATION_FAILED};
  return static_cast<int>(*id);
}

// Every item of the catalog, with the account's looked-at and owned marks; the app picks the
// character's and those on sale.
ApiReply GetShopList(ApiCall& call) {
  const ShopCatalog catalog = ShopCatalog::BuiltIn();
  const std::set<int> owned = OwnedItems(call, catalog);
  const std::set<int> checked = ShopStore(call.state.database(), call.account->userId).CheckedItems();
  ShopListReply reply;
  for (const ShopCatalogItem& i : catalog.items())
    reply.shopData.push_back({i.id, i.price, i.clothesType, i.unlockCharacterId, i.unlockCharacterIntimacy,
                              i.unlockLevel, i.unlockScenario, i.statusType1, i.statusValue1, i.statusType2,
                              i.statusValue2, i.activeStart, i.activeEnd, checked.contains(i.id) ? 1 : 0,
                              owned.contains(i.id) ? 1 : 0});
  return ApiReply::Ok(reply);
}

// "items": the ids the user has looked at; ids the catalog does not hold are passed over.
ApiReply SetCheckItem(ApiCall& call) {
  const auto it = call.request.find("items");
  if (it == call.request.end() || !it->is_array()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  // The whole list is read before the first mark is stored: [3, 3000000000] is refused and 3 stays
  // unmarked. An empty list succeeds and marks nothing.
  std::vector<int> ids;
  for (const Json& value : *it) {
    const std::optional<std::int64_t> id = IntOf(value);
    if (!id || *id < INT32_MIN || *id > INT32_MAX) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    ids.push_back(static_cast<int>(*id));
  }
  const ShopCatalog catalog = ShopCatalog::BuiltIn();
  ShopStore store(call.state.database(), call.account->userId);
  for (int id : ids)
    if (catalog.Find(id)) store.MarkChecked(id);
  return ApiReply::Ok();
}

// "shop_id", "coin" (the balance as the app counts it, before this item). The server pays from
// the coins it holds: an item the account cannot pay is refused, whatever the app sent.
ApiReply SetUserBuyItem(ApiCall& call) {
  const std::optional<std::int64_t> id = IntField(call.request, "shop_id");
  if (!id || *id < 1 || *id > INT32_MAX) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const ShopCatalog catalog = ShopCatalog::BuiltIn();
  // Points into the local catalog, which therefore has to live until the handler returns.
  const ShopCatalogItem* item = catalog.Find(static_cast<int>(*id));
  if (!item) return ApiReply::Error(ErrorCode::SHOP_COSTUME_NOT_FOUND);
  // Tested before the sale window and the balance, so a repeated purchase gets this answer even
  // when the coins are gone. Free items count as owned and stop here too, which means the price is
  // at least 1 from this point on.
  if (OwnedItems(call, catalog).contains(item->id)) return ApiReply::Error(ErrorCode::SHOP_COSTUME_PURCHASED);
  if (!item->OnSaleAt(call.nowText)) return ApiReply::Error(ErrorCode::SHOP_DATA_ERROR);
  // A balance equal to the price is enough and leaves 0.
  if (call.account->coin < item->price) return ApiReply::Error(ErrorCode::SHOP_USER_COIN_LACK);
  // A differing count is logged and has no effect on the purchase; a missing one is not even
  // logged.
  if (const std::optional<std::int64_t> told = IntField(call.request, "coin"); told && *told != call.account->coin)
    Log::Info("set_user_buy_item.php: the app counts {} coins, the account holds {}", *told, call.account->coin);
  // With 500 coins and a price of 300, the account keeps 200, the purchase is recorded at 300,
  // "use_coin" grows by 300 and "costume" by 1. The balance changes on call.account; this handler
  // does not write the account row itself.
  call.account->coin -= item->price;
  NoticeStore items(call.state.database(), call.account->userId);
  // Goes to the same store OwnedItems reads from, separately from the purchase, which also keeps
  // the price paid.
  items.AddItem(item->id, call.now);
  items.AddPurchase({item->id, item->price, call.now});
  HomeStore missions(call.state.database(), call.account->userId);
  missions.AddToCounter("use_coin", item->price);
  // Counts one for any item bought, backgrounds and accessories included.
  missions.AddToCounter("costume", 1);
  return ApiReply::Ok();
}

ApiReply GetUserCharacter(ApiCall& call) {
  int character = 0;
  try {
    character = CharacterOf(call.request);
  } catch (const Refused& refused) {
    return ApiReply::Error(refused.code);
  }
  ShopStore store(call.state.database(), call.account->userId);
  return ApiReply::Ok(CharacterReply{{RowOf(store.Costume(character, SetKind::Main))},
                                     {RowOf(store.Costume(character, SetKind::Status))}});
}

// The slot an item goes in, as its clothes type; the accessory slots may be empty (0), and
// the background 0 is the camera picture behind the character.
struct Slot {
  // The key in the request's set object, which is also the name of the matching CostumeRow field.
  const char* key;
  int clothesType;
  bool mayBeEmpty;
  // A pointer to member, so one loop in ReadSet can fill every field of the set.
  int CostumeSet::*field;
};
// ReadSet checks the slots in this order, so with several bad slots the first one listed here
// decides the error code. Clothes is the one slot that must name an item.
constexpr std::array<Slot, 7> kSlots{{
    {"clothes", 1, false, &CostumeSet::clothes},
    {"background", 0, true, &CostumeSet::background},
    {"accessary_head", 2, true, &CostumeSet::head},
    {"accessary_face_1", 3, true, &CostumeSet::face1},
    {"accessary_face_2", 4, true, &CostumeSet::face2},
    {"accessary_ear", 5, true, &CostumeSet::ear},
    {"accessary_neck", 6, true, &CostumeSet::neck},
}};

// A set the character may wear: each item of its slot's kind, for this character, owned.
CostumeSet ReadSet(const Json& request, std::string_view key, int character, const ShopCatalog& catalog,
                   const std::set<int>& owned) {
  const auto it = request.find(key);
  if (it == request.end() || !it->is_object()) throw Refused{ErrorCode::PARAMETER_VALIDATION_FAILED};
  CostumeSet set;
  for (const Slot& slot : kSlots) {
    const std::optional<std::int64_t> id = IntField(*it, slot.key);
    // Every slot key has to be present, even for an empty slot, which is sent as 0.
    if (!id || *id < 0 || *id > INT32_MAX) throw Refused{ErrorCode::PARAMETER_VALIDATION_FAILED};
    set.*slot.field = static_cast<int>(*id);
    // Skips the lookup for an empty slot. Clothes 0 does not skip, so it is looked up in the
    // catalog like any other id.
    if (*id == 0 && slot.mayBeEmpty) continue;
    const ShopCatalogItem* item = catalog.Find(static_cast<int>(*id));
    // An unknown id, an item of another slot and an item for another character share one code. For
    // example, a type 3 face item sent as "accessary_head" fails here because that slot wants type
    // 2.
    if (!item || item->clothesType != slot.clothesType || !item->Fits(character))
      throw Refused{ErrorCode::SHOP_COSTUME_NOT_FOUND};
    // Reached for items that do fit, so this code tells a missing item apart from a wrong one.
    if (!owned.contains(item->id)) throw Refused{ErrorCode::SHOP_DATA_ERROR};
  }
  return set;
}

// "character_id", "user_chracter" (the main set) and "user_status_chracter" (the status set),
// both checked before either is kept. A change of what the character wears counts for the
// dress-up mission.
ApiReply SetUserCharacter(ApiCall& call) {
  const ShopCatalog catalog = ShopCatalog::BuiltIn();
  const std::set<int> owned = OwnedItems(call, catalog);
  int character = 0;
  CostumeSet main, status;
  // No store is written inside this block, so a bad status set also keeps a good main set from
  // being saved.
  try {
    character = CharacterOf(call.request);
    main = ReadSet(call.request, "user_chracter", character, catalog, owned);
    status = ReadSet(call.request, "user_status_chracter", character, catalog, owned);
  } catch (const Refused& refused) {
    return ApiReply::Error(refused.code);
  }
  ShopStore store(call.state.database(), call.account->userId);
  // Compared before saving; afterwards the stored sets would equal the new ones and no change
  // would ever be seen.
  const bool changed =
      store.Costume(character, SetKind::Main) != main || store.Costume(character, SetKind::Status) != status;
  store.SaveCostume(character, SetKind::Main, main);
  store.SaveCostume(character, SetKind::Status, status);
  ProfileStore profiles(call.state.database());
  // The profile holds its own copy of the home character's clothes, which has to follow the main
  // set. It is written even when nothing changed, and the status set does not touch it.
  if (Profile profile = profiles.Find(call.account->userId); profile.homeCharacter == character) {
    profile.homeClothes = main.clothes;
    profiles.Save(call.account->userId, profile);
  }
  if (!changed) return ApiReply::Ok();
  HomeStore missions(call.state.database(), call.account->userId);
  // Used as a flag: it goes from 0 to 1 on the first change, and further changes leave it there
  // rather than count up.
  if (missions.Counters()["changeing_cloth_flag"] == 0) missions.AddToCounter("changeing_cloth_flag", 1);
  return ApiReply::Ok();
}

// The handlers dereference call.account without testing it, so a route added here needs a rule
// that guarantees an account, as Required is used for.
void AddEndpoints(EndpointTable& table) {
  table.Add("get_shop_list.php", TokenRule::Required, GetShopList);
  table.Add("set_check_item.php", TokenRule::Required, SetCheckItem);
  table.Add("set_user_buy_item.php", TokenRule::Required, SetUserBuyItem);
  table.Add("get_user_character.php", TokenRule::Required, GetUserCharacter);
  table.Add("set_user_character.php", TokenRule::Required, SetUserCharacter);
}

}  // namespace

// The home character's id must already be set in the status, since it selects the costume. With an
// id outside 1 to kCharacters the clothing fields keep the values they had. The main set is used,
// not the status set.
void FillCostumeStatus(ApiCall& call, ApiResponseUserStatus& status) {
  const int character = status.home_character.id;
  if (character < 1 || character > ShopStore::kCharacters) return;
  const CostumeSet set = ShopStore(call.state.database(), call.account->userId).Costume(character, SetKind::Main);
  ApiResponseUserStatus::Character& home = status.home_character;
  home.clothes = set.clothes;
  home.background = set.background;
  home.accessary_head = set.head;
  home.accessary_face_1 = set.face1;
  home.accessary_face_2 = set.face2;
  home.accessary_ear = set.ear;
  home.accessary_neck = set.neck;
}

// The id goes to the store as given, so keeping it within 1 to kCharacters is up to the caller.
int MainClothesOf(ApiCall& call, int characterId) {
  return ShopStore(call.state.database(), call.account->userId).Costume(characterId, SetKind::Main).clothes;
}

ServerFeature ShopFeature() { return {ShopStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
