// The shop master: every costume item (clothes, accessories, backgrounds) with its price,
// unlock conditions, art numbers and the character it belongs to. Lookups are by id, the
// first matching row wins; all but GetIsID raise MasterDataError for an id without a row.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

class ShopMaster {
 public:
  struct ShopMasterData {
    int id = 0, item_id = 0;
    std::string item_name;
    int price = 0, clothes_type = 0;
    // What releases the item: a character's intimacy, the user's level, a story.
    int unlock_character_id = 0, unlock_character_intimacy = 0, unlock_level = 0, unlock_scenario = 0;
    int category_number = 0, item_color = 0, share = 0;

    NK_FIELDS(id, item_id, item_name, price, clothes_type, unlock_character_id, unlock_character_intimacy,
              unlock_level, unlock_scenario, category_number, item_color, share)
  };

  std::vector<ShopMasterData> table;

  bool GetIsID(int id) const { return FindRow(table, &ShopMasterData::id, id) != nullptr; }
  // "itemicon_" and eight digits: character, clothes type, category, colour.
  std::string GetIconName(int id) const;
  int GetCost(int id) const { return Row(id).price; }
  const std::string& GetName(int id) const { return Row(id).item_name; }
  int GetClothesType(int id) const { return Row(id).clothes_type; }
  int GetUnlockCharacterID(int id) const { return Row(id).unlock_character_id; }
  int GetUnlockCharacterIntimacy(int id) const { return Row(id).unlock_character_intimacy; }
  int GetUnlockLevel(int id) const { return Row(id).unlock_level; }
  int GetUnlockScenario(int id) const { return Row(id).unlock_scenario; }
  int GetCategoryNumber(int id) const { return Row(id).category_number; }
  int GetItemColor(int id) const { return Row(id).item_color; }
  int GetShare(int id) const { return Row(id).share; }
  // The whole row.
  const ShopMasterData& operator[](int id) const { return Row(id); }

  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }

 private:
  const ShopMasterData& Row(int id) const { return NeedRow(table, &ShopMasterData::id, id, "ShopMaster", "id"); }
};

}  // namespace nk
