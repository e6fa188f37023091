// The selector's story shelf over the home scene's story catalogue (ScenarioManager): a
// character's stories, the level each needs and whether it was read.
#pragma once

#include "shop/StoryShelfPort.h"

namespace nk {

class ScenarioShelf final : public StoryShelfPort {
 public:
  std::vector<Story> GetIndividualScenarioList(const std::string& characterName) override;
  int GetIndividualQualifyLv(const std::string& characterName, const std::string& scenarioId) override;
  bool GetCheckedFlg(const std::string& id) override;
};

}  // namespace nk
