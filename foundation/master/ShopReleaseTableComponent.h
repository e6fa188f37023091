// The shop release table's component and its synchronous getters, each taking the stage
// (defaults until parsed: false and 0). Once parsed, a stage without a row raises
// MasterDataError in all but GetStage.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/ShopReleaseTable.h"

namespace nk {

class ShopReleaseTableComponent : public DataTable<ShopReleaseTable> {
 public:
  bool GetStage(int stage) {
    return Answer(false, [stage](ShopReleaseTable& t) { return t.GetStage(stage); });
  }
  int GetLevel(int stage) { return Column(stage, &ShopReleaseTable::GetLevel); }
  int GetIntimacy(int stage) { return Column(stage, &ShopReleaseTable::GetIntimacy); }
  int GetCommon(int stage) { return Column(stage, &ShopReleaseTable::GetCommon); }
  int GetCharaId(int stage) { return Column(stage, &ShopReleaseTable::GetCharaId); }

 private:
  int Column(int stage, int (ShopReleaseTable::*column)(int) const) {
    return Answer(0, [stage, column](ShopReleaseTable& t) { return (t.*column)(stage); });
  }
};

}  // namespace nk
