/*
 * Reads the banner CSV by handing each record to BannerTable::Add, whose seven cells the 7
 * matches.
 */
#include "foundation/master/BannerTableComponent.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<BannerTable> BannerTableComponent::Parse(std::string_view text) {
  return CsvTableReader::Read<BannerTable>(text, 7, [](BannerTable& t, CsvTableReader::Record r) { t.Add(r); });
}

}  // namespace nk
