// The scenario master: one row per story script. The scenario engine turns it into its
// common-story and per-character story records.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/CommonnessScenario.h"
#include "foundation/master/IndividualScenario.h"

namespace nk {

class ScenarioMaster {
 public:
  struct ScenarioMasterData {
    std::string id;
    std::string fileName;
    std::string scenarioId;
    std::string scenarioName;
    bool commonnessFlg = false;
    int characterId = 0;
    int qualifyLv = 0;
    int iconCount = 0;
    std::vector<std::string> iconFile;
    int imageCount = 0;
    std::vector<std::string> imageFile;
    std::string readingStory;
    int scenarioContinuou = 0;
  };

  std::vector<ScenarioMasterData> table;

  // A record for each row whose common flag is set, in file order.
  std::vector<CommonnessScenario> getCommonnessScenarioData() const;
  // A record for every row, the common ones included, in file order.
  std::vector<IndividualScenario> getIndividualScenarioData() const;

  // Eleven cells: id, fileName, scenarioId, scenarioName, commonness ("1" only means
  // common), characterId, qualifyLv, readingStory, icons and images (names joined by ":";
  // empty names are kept), scenarioContinuou.
  void Add(CSVParser::Cells cells);
  void Clear() { table.clear(); }

  // Splits at every ":", keeping empty names: "" gives one empty name.
  static std::vector<std::string> SplitNames(std::string_view cell);
};

}  // namespace nk
