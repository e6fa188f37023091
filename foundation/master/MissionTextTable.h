// The texts of the missions: one row per mission id that the server's mission lists carry,
// with its title and body. The daily and the standard missions have one table each, of
// this shape; readers walk `list` and match a row by id.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

struct MissionTextData {
  int id = 0;
  std::string title;
  std::string body;

  NK_FIELDS(id, title, body)
};

class MissionTextTable {
 public:
  std::vector<MissionTextData> list;

  void Add(CSVParser::Cells cells) { AddRow(list, cells); }
};

}  // namespace nk
