/*
 * Matches a label against the entry's list by exact, case-sensitive comparison.
 */
#include "platform/assets/AssetEntry.h"

#include <algorithm>

namespace nk {

bool AssetEntry::HasLabel(const std::string& label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace nk
