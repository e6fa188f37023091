// The voice master: voice ids and file names. No feature reads it yet.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

class VoiceMaster {
 public:
  struct VoiceMasterData {
    int id = 0;
    std::string filename;

    NK_FIELDS(id, filename)
  };

  std::vector<VoiceMasterData> table;

  bool GetIsID(int id) const { return FindRow(table, &VoiceMasterData::id, id) != nullptr; }
  // filename of the first row with the id; MasterDataError when none has it.
  const std::string& GetFileName(int id) const {
    return NeedRow(table, &VoiceMasterData::id, id, "VoiceMaster", "id").filename;
  }
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }
};

}  // namespace nk
