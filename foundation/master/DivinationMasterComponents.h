// The fortune table's component. lukFood keeps the last lucky food looked up.
#pragma once

#include <functional>
#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/DivinationMaster.h"

namespace nk {

class DivinationMasterComponents : public DataTable<DivinationMaster> {
 public:
  std::string lukFood;

  // Empties lukFood, then, once the table is parsed, stores the row's lucky food in it and
  // calls callback; returns lukFood (empty before the table is parsed).
  std::string GetLukFood(int index, std::function<void()> callback);
  std::string GetLukFood(int index) { return GetLukFood(index, {}); }
  // The row's lucky item (empty before parsed); then calls callback.
  std::string GetLukItem(int index, std::function<void()> callback);
  std::string GetLukItem(int index) { return GetLukItem(index, {}); }
};

}  // namespace nk
