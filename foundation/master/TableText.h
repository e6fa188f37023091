// The two tables of texts by key: the text table (every user-visible text that is not drawn
// into an image, by snake_case key; values may hold format holes {0}, {1} that callers
// fill, and a value with a line break holds CR LF) and the home voice table (the
// character's spoken lines as talk scripts; see VoiceTextConstants.h for the key bases,
// variants being base + number + "_" + character). Rows of a key and a value in file order;
// the first row with a key wins, keys compared exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/TableRows.h"

namespace nk {

class KeyedTexts {
 public:
  struct Row {
    std::string key;
    std::string value;

    NK_FIELDS(key, value)
  };

  std::vector<Row> table;

  // The value of the first row with the key. Throws MasterDataError when no row has it;
  // callers that are not sure test ContainsKey first.
  const std::string& GetText(std::string_view key) const {
    if (const Row* row = FindRow(table, &Row::key, key)) return row->value;
    throw MasterDataError(fmt::format("no text with the key \"{}\"", key));
  }
  bool ContainsKey(std::string_view key) const { return FindRow(table, &Row::key, key) != nullptr; }
  void Add(std::string key, std::string text) { table.push_back({std::move(key), std::move(text)}); }
  void Clear() { table.clear(); }
};

class TableText : public KeyedTexts {
 public:
  using TextData = Row;
};

class HomeVoiceText : public KeyedTexts {
 public:
  using HomeVoiceTextData = Row;

  // The value of the row at a position; MasterDataError outside the list.
  const std::string& operator[](int index) const { return RowAt(table, index, "HomeVoiceText").value; }
};

}  // namespace nk
