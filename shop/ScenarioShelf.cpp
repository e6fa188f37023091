/*
 * Answers the shelf's questions from the ScenarioManager found in the scene, looked up anew on
 * each call and never kept, so a caller still gets a plain answer when the scene has none.
 */
#include "shop/ScenarioShelf.h"

#include "scenario/lists/ScenarioManager.h"

namespace nk {

std::vector<StoryShelfPort::Story> ScenarioShelf::GetIndividualScenarioList(const std::string& characterName) {
  std::vector<Story> stories;
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  if (!catalogue) return stories;
  for (const IndividualScenario& story : catalogue->GetIndividualScenarioList(characterName))
    stories.push_back({story.GetScenarioId(), story.GetReadeingStory()});
  return stories;
}

int ScenarioShelf::GetIndividualQualifyLv(const std::string& characterName, const std::string& scenarioId) {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  // Here -1 stands for no catalogue in the scene, not for a level.
  return catalogue ? catalogue->GetIndividualQualifyLv(characterName, scenarioId) : -1;
}

bool ScenarioShelf::GetCheckedFlg(const std::string& id) {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  return catalogue && catalogue->GetCheckedFlg(id);
}

}  // namespace nk
