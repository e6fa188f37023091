#include "scenario/lists/AlbumScenario.h"

namespace nk {

void AlbumScenario::AlbumInit(std::string scenarioId, std::string /*scenarioName*/, std::string characterId,
                              std::string iconPath, std::string imagePath, const std::string& scenarioType) {
  _scenarioId = std::move(scenarioId);
  _characterId = std::move(characterId);
  _iconPath = std::move(iconPath);
  _imagePath = std::move(imagePath);
  _scenarioType = scenarioType == "IndividualScenario" ? ScenarioType::IndividualScenario
                                                       : ScenarioType::CommonnessScenario;
  if (scenarioType == "CommonnessScenario") _characterId = "None";
}

std::string AlbumScenario::GetScenarioType() const {
  switch (_scenarioType) {
    case ScenarioType::CommonnessScenario: return "CommonnessScenario";
    case ScenarioType::IndividualScenario: return "IndividualScenario";
  }
  return {};
}

}  // namespace nk
