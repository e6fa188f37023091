// The fortune table: a lucky food and a lucky item per row, addressed by position (row 0
// is the first record after the header).
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"

namespace nk {

class DivinationMaster {
 public:
  struct DivinationMasterData {
    std::string luk_food;
    std::string luk_item;
  };

  std::vector<DivinationMasterData> table;

  // luk_food of row index; also logs "テーブルカウント：" and the row count. MasterDataError
  // for an index outside the rows.
  const std::string& GetLukFood(int index) const;
  const std::string& GetLukItem(int index) const;
  void Add(CSVParser::Cells cells);
  void Clear() { table.clear(); }

 private:
  const DivinationMasterData& Row(int index) const;
};

}  // namespace nk
