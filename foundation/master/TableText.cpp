/*
 * Finds texts by scanning the rows; GetText and ContainsKey share Find, so they agree on which
 * keys exist.
 */
#include "foundation/master/TableText.h"

#include "foundation/master/MasterDataError.h"

namespace nk {

const TableText::TextData* TableText::Find(std::string_view key) const {
  for (const TextData& row : table)
    if (row.key == key) return &row;
  return nullptr;
}

// The reference points into the row, so a later Add or Clear can invalidate it.
const std::string& TableText::GetText(std::string_view key) const {
  if (const TextData* row = Find(key)) return row->value;
  throw MasterDataError("TableText: no text with the key \"" + std::string(key) + "\"");
}

bool TableText::ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

void TableText::Add(std::string key, std::string text) { table.push_back({std::move(key), std::move(text)}); }

}  // namespace nk
