/*
 * Turns the scenario rows into two kinds of story records. Each call builds a new list from the
 * current rows, so a list fetched earlier does not gain rows added later.
 */
#include "foundation/master/ScenarioMaster.h"

namespace nk {

std::vector<CommonnessScenario> ScenarioMaster::getCommonnessScenarioData() const {
  std::vector<CommonnessScenario> out;
  for (const ScenarioMasterData& r : table)
    if (r.commonnessFlg)
      out.emplace_back(r.scenarioId, r.scenarioName, r.characterId, r.qualifyLv, r.readingStory, r.scenarioContinuou,
                       r.iconCount(), r.imageCount(), r.iconFile, r.imageFile);
  return out;
}

std::vector<IndividualScenario> ScenarioMaster::getIndividualScenarioData() const {
  std::vector<IndividualScenario> out;
  // No test of commonnessFlg here. characterId comes before scenarioName, the reverse of the call
  // above, so the two argument lists are not interchangeable.
  for (const ScenarioMasterData& r : table)
    out.emplace_back(r.scenarioId, r.characterId, r.scenarioName, r.qualifyLv, r.readingStory, r.scenarioContinuou,
                     r.iconCount(), r.imageCount(), r.iconFile, r.imageFile);
  return out;
}

}  // namespace nk
