// The shop release table: the user levels and intimacy levels at which shop items are
// released. Lookups are by stage, the first matching row wins; all but GetStage raise
// MasterDataError for a stage without a row.
#pragma once

#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

class ShopReleaseTable {
 public:
  struct ShopReleaseTableData {
    int stage = 0;
    int level = 0;     // above 0: reaching user level `stage` releases items
    int intimacy = 0;  // above 0: reaching intimacy level `stage` releases items
    int common = 0;    // above 0: the intimacy release is common to all characters
    int chara_id = 0;

    NK_FIELDS(stage, level, intimacy, common, chara_id)
  };

  std::vector<ShopReleaseTableData> table;

  bool GetStage(int stage) const { return FindRow(table, &ShopReleaseTableData::stage, stage) != nullptr; }
  int GetLevel(int stage) const { return Row(stage).level; }
  int GetIntimacy(int stage) const { return Row(stage).intimacy; }
  int GetCommon(int stage) const { return Row(stage).common; }
  int GetCharaId(int stage) const { return Row(stage).chara_id; }
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }

 private:
  const ShopReleaseTableData& Row(int stage) const {
    return NeedRow(table, &ShopReleaseTableData::stage, stage, "ShopReleaseTable", "stage");
  }
};

}  // namespace nk
