// The scenario master: one row per story script. The scenario engine turns it into its
// common-story and per-character story records.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/CommonnessScenario.h"
#include "foundation/master/IndividualScenario.h"
#include "foundation/master/TableRows.h"

namespace nk {

class ScenarioMaster {
 public:
  // Eleven cells, in the order of the field list: the common flag is the text "1" only,
  // the icons and images are names joined by ":" (empty names kept; an empty cell is one
  // empty name). The icon and image counts are the lists' sizes.
  struct ScenarioMasterData {
    std::string id;
    std::string fileName;
    std::string scenarioId;
    std::string scenarioName;
    bool commonnessFlg = false;
    int characterId = 0;
    int qualifyLv = 0;
    std::vector<std::string> iconFile;
    std::vector<std::string> imageFile;
    std::string readingStory;
    int scenarioContinuou = 0;

    int iconCount() const { return static_cast<int>(iconFile.size()); }
    int imageCount() const { return static_cast<int>(imageFile.size()); }

    NK_FIELDS(id, fileName, scenarioId, scenarioName, commonnessFlg, characterId, qualifyLv, readingStory, iconFile,
              imageFile, scenarioContinuou)
  };

  std::vector<ScenarioMasterData> table;

  // A record for each row whose common flag is set, in file order.
  std::vector<CommonnessScenario> getCommonnessScenarioData() const;
  // A record for every row, the common ones included, in file order.
  std::vector<IndividualScenario> getIndividualScenarioData() const;

  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }
};

}  // namespace nk
