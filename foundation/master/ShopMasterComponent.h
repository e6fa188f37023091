// The shop master's component and its synchronous getters. Until the table is parsed they
// answer their defaults: false, 0, the empty text, and 1 for the category, colour and
// share numbers. Once it is parsed, an id without a row raises MasterDataError in all but
// GetIsId. The callback variants call back after the value is stored, so a list row can
// show the default first and fill itself in when the table arrives.
#pragma once

#include <functional>
#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/ShopMaster.h"

namespace nk {

class ShopMasterComponent : public DataTable<ShopMaster> {
 public:
  bool GetIsId(int id);
  int GetCost(int id);
  int GetCost(int id, std::function<void()> callback);
  std::string GetName(int id);
  std::string GetName(int id, std::function<void()> callback);
  int GetClothesType(int id);
  int GetUnlockCharacterID(int id);
  int GetUnlockCharacterIntimacy(int id);
  int GetUnlockLevel(int id);
  int GetUnlockScenario(int id);
  int GetCategoryNumber(int id);
  int GetItemColor(int id);
  int GetItemShare(int id);
  // Calls show with the item's name once the table is at hand (at once when it is): the
  // empty text, logged, for an id the table lacks.
  void NameOf(int id, std::function<void(const std::string&)> show);

 private:
  int Column(int id, int fallback, int (ShopMaster::*column)(int) const, std::function<void()> then = {});
};

}  // namespace nk
