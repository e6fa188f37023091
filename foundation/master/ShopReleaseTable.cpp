/*
 * Keeps the release rows in the order they were added and finds them by a linear scan over the
 * stage.
 */
#include "foundation/master/ShopReleaseTable.h"

#include <fmt/format.h>

#include "foundation/master/CsvTableReader.h"
#include "foundation/master/MasterDataError.h"

namespace nk {

bool ShopReleaseTable::GetStage(int stage) const {
  for (const ShopReleaseTableData& row : table)
    if (row.stage == stage) return true;
  return false;
}

const ShopReleaseTable::ShopReleaseTableData& ShopReleaseTable::Row(int stage) const {
  for (const ShopReleaseTableData& row : table)
    if (row.stage == stage) return row;
  throw MasterDataError(fmt::format("ShopReleaseTable: no row for the stage {}", stage));
}

void ShopReleaseTable::Add(CSVParser::Cells c) {
  using R = CsvTableReader;
  // Cells are matched to fields by position: 5, 1, 0, 0, 0 gives stage 5 with level 1. Reordering
  // the struct's fields would silently shift the values.
  table.push_back({R::ToInt(c[0]), R::ToInt(c[1]), R::ToInt(c[2]), R::ToInt(c[3]), R::ToInt(c[4])});
}

}  // namespace nk
