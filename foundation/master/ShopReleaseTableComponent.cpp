/*
 * Builds the release table from text one record at a time and answers lookups by stage, with one
 * helper serving the numeric columns.
 */
#include "foundation/master/ShopReleaseTableComponent.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<ShopReleaseTable> ShopReleaseTableComponent::Parse(std::string_view text) {
  return CsvTableReader::Read<ShopReleaseTable>(text, 5,
                                                [](ShopReleaseTable& t, CsvTableReader::Record r) { t.Add(r); });
}

bool ShopReleaseTableComponent::GetStage(int stage) {
  return Answer(false, [stage](ShopReleaseTable& t) { return t.GetStage(stage); });
}

int ShopReleaseTableComponent::Column(int stage, int (ShopReleaseTable::*column)(int) const) {
  // For the level column this runs t.GetLevel(stage); the 0 is the answer before parsing.
  return Answer(0, [stage, column](ShopReleaseTable& t) { return (t.*column)(stage); });
}

}  // namespace nk
