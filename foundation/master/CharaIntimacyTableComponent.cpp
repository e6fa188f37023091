/*
 * Builds the ladder from its CSV text and answers level lookups through Answer, which supplies 0
 * until the table is present.
 */
#include "foundation/master/CharaIntimacyTableComponent.h"

#include "foundation/master/CsvTableReader.h"
#include "platform/core/Log.h"

namespace nk {

std::unique_ptr<CharaIntimacyTable> CharaIntimacyTableComponent::Parse(std::string_view text) {
  return CsvTableReader::Read<CharaIntimacyTable>(text, 2,
                                                  [](CharaIntimacyTable& t, CsvTableReader::Record r) { t.Add(r); });
}

int CharaIntimacyTableComponent::GetUserNextIntimacy(int level) {
  return Answer(0, [level](CharaIntimacyTable& t) {
    // The key is tested first because GetNextIntimacy throws for a level without a row.
    if (t.ContainsKey(level)) return t.GetNextIntimacy(level);
    Log::Warning("TableText key not found : {}", level);
    return 0;
  });
}

}  // namespace nk
