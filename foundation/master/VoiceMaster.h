// The voice master: voice ids and file names. No feature reads it yet.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"

namespace nk {

class VoiceMaster {
 public:
  struct VoiceMasterData {
    int id = 0;
    std::string filename;
  };

  std::vector<VoiceMasterData> table;

  bool GetIsID(int id) const;
  // filename of the first row with the id; MasterDataError when none has it.
  const std::string& GetFileName(int id) const;
  void Add(CSVParser::Cells cells);
  void Clear() { table.clear(); }
};

}  // namespace nk
