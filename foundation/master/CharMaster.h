// The character master: id (1 to 5), display name, reading, age and birthday of each
// character. Lookups by id take the first matching row.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"

namespace nk {

class CharMaster {
 public:
  struct CharMasterData {
    int id = 0;
    std::string name;
    std::string name_H;
    int age = 0;
    std::string birthday;
  };

  std::vector<CharMasterData> table;

  // MasterDataError for an id without a row.
  const std::string& GetCharName(int id) const;
  std::vector<std::string> GetCharNameList() const;
  std::vector<int> GetCharIDList() const;
  // Cells: id, name, name_H, age, birthday.
  void Add(CSVParser::Cells cells);
  void Clear() { table.clear(); }
};

}  // namespace nk
