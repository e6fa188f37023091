/*
 * Parses the user-level ladder and answers the experience total for a level.
 */
#include "foundation/master/UserExpTableComponent.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<UserExpTable> UserExpTableComponent::Parse(std::string_view text) {
  return CsvTableReader::Read<UserExpTable>(text, 2, [](UserExpTable& t, CsvTableReader::Record r) { t.Add(r); });
}

int UserExpTableComponent::GetUserNextExp(int level) {
  // ContainsKey comes first because GetNextExp throws for a level without a row.
  return Answer(0, [level](UserExpTable& t) { return t.ContainsKey(level) ? t.GetNextExp(level) : 0; });
}

}  // namespace nk
