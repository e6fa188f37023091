// A common story of the scenario catalogue, built by the scenario master for each row
// whose common flag is set. Note the argument order: the name before the character.
#pragma once

#include "foundation/master/ScenarioRecord.h"

namespace nk {

class CommonnessScenario : public ScenarioRecord {
 public:
  CommonnessScenario(std::string scenarioId, std::string scenarioName, int characterId, int qualifyLv,
                     std::string readinStory, int continuou, int iconCount, int imageCount,
                     std::vector<std::string> icon, std::vector<std::string> images)
      : ScenarioRecord(std::move(scenarioId), characterId, std::move(scenarioName), qualifyLv, std::move(readinStory),
                       continuou, iconCount, imageCount, std::move(icon), std::move(images)) {}
};

}  // namespace nk
