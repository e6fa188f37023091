// The character master: id (1 to 5), display name, reading, age and birthday of each
// character. Lookups by id take the first matching row.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

class CharMaster {
 public:
  struct CharMasterData {
    int id = 0;
    std::string name;
    std::string name_H;
    int age = 0;
    std::string birthday;

    NK_FIELDS(id, name, name_H, age, birthday)
  };

  std::vector<CharMasterData> table;

  // MasterDataError for an id without a row.
  const std::string& GetCharName(int id) const {
    return NeedRow(table, &CharMasterData::id, id, "CharMaster", "id").name;
  }
  std::vector<std::string> GetCharNameList() const { return Column(&CharMasterData::name); }
  std::vector<int> GetCharIDList() const { return Column(&CharMasterData::id); }
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }

 private:
  template <class T>
  std::vector<T> Column(T CharMasterData::*column) const {
    std::vector<T> values;
    values.reserve(table.size());
    for (const CharMasterData& row : table) values.push_back(row.*column);
    return values;
  }
};

}  // namespace nk
