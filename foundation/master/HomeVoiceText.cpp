/*
 * Keeps the voice lines in a plain list, found by key or by position. Key lookups scan from the
 * front, so of two rows with the same key the first one wins and the second is reached only
 * through operator[].
 */
#include "foundation/master/HomeVoiceText.h"

#include <fmt/format.h>

#include "foundation/master/MasterDataError.h"

namespace nk {

// A missing key is an exception here, so callers that expect one ask ContainsKey first.
const std::string& HomeVoiceText::GetText(std::string_view key) const {
  for (const HomeVoiceTextData& row : table)
    if (row.key == key) return row.value;
  throw MasterDataError(fmt::format("HomeVoiceText: no line with the key \"{}\"", key));
}

bool HomeVoiceText::ContainsKey(std::string_view key) const {
  for (const HomeVoiceTextData& row : table)
    if (row.key == key) return true;
  return false;
}

const std::string& HomeVoiceText::operator[](int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size())
    throw MasterDataError(fmt::format("HomeVoiceText: no row {} of {}", index, table.size()));
  return table[static_cast<std::size_t>(index)].value;
}

// Nothing checks whether the key is already in the table.
void HomeVoiceText::Add(std::string key, std::string text) { table.push_back({std::move(key), std::move(text)}); }

}  // namespace nk
