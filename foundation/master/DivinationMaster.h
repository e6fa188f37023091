// The fortune table: a lucky food and a lucky item per row, addressed by position (row 0
// is the first record after the header).
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"
#include "platform/core/Log.h"

namespace nk {

class DivinationMaster {
 public:
  struct DivinationMasterData {
    std::string luk_food;
    std::string luk_item;

    NK_FIELDS(luk_food, luk_item)
  };

  std::vector<DivinationMasterData> table;

  // luk_food of row index; also logs "テーブルカウント：" and the row count. MasterDataError
  // for an index outside the rows.
  const std::string& GetLukFood(int index) const {
    Log::Debug("テーブルカウント：{}", table.size());
    return RowAt(table, index, "DivinationMaster").luk_food;
  }
  const std::string& GetLukItem(int index) const { return RowAt(table, index, "DivinationMaster").luk_item; }
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }
};

}  // namespace nk
