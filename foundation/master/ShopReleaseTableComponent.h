// The shop release table's component and its synchronous getters, each taking the stage
// (defaults until parsed: false and 0). Once parsed, a stage without a row raises
// MasterDataError in all but GetStage.
#pragma once

#include <memory>

#include "foundation/master/DataTable.h"
#include "foundation/master/ShopReleaseTable.h"

namespace nk {

class ShopReleaseTableComponent : public DataTable<ShopReleaseTable> {
 public:
  std::unique_ptr<ShopReleaseTable> Parse(std::string_view text) override;

  bool GetStage(int stage);
  int GetLevel(int stage) { return Column(stage, &ShopReleaseTable::GetLevel); }
  int GetIntimacy(int stage) { return Column(stage, &ShopReleaseTable::GetIntimacy); }
  int GetCommon(int stage) { return Column(stage, &ShopReleaseTable::GetCommon); }
  int GetCharaId(int stage) { return Column(stage, &ShopReleaseTable::GetCharaId); }

 private:
  int Column(int stage, int (ShopReleaseTable::*column)(int) const);
};

}  // namespace nk
