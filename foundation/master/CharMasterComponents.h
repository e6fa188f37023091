// The character master's component and its synchronous getters (defaults until parsed:
// "None" for names, empty lists).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/master/CharMaster.h"
#include "foundation/master/DataTable.h"

namespace nk {

class CharMasterComponents : public DataTable<CharMaster> {
 public:
  // "None" for index 0 at once, without touching the table; else the name of that id,
  // "None" before the table is parsed, MasterDataError for an id without a row.
  std::string GetCharName(int index);
  // The same; calls callBack after the name is stored (never for index 0).
  std::string GetCharName(int index, std::function<void()> callBack);
  std::vector<std::string> GetCharNameList();
  std::vector<int> GetCharIDList();
};

}  // namespace nk
