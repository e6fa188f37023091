// One story of the per-character lists, built by the scenario master for every row (the
// common ones included). Its character name is looked up in the character master each
// time it is asked for.
#pragma once

#include <string>

#include "foundation/master/ScenarioRecord.h"

namespace nk {

class Engine;

class IndividualScenario : public ScenarioRecord {
 public:
  IndividualScenario(std::string scenarioId, int characterId, std::string scenarioName, int qualificationLv,
                     std::string readingStory, int continuou, int iconCount, int imageCount,
                     std::vector<std::string> icon, std::vector<std::string> images)
      : ScenarioRecord(std::move(scenarioId), characterId, std::move(scenarioName), qualificationLv,
                       std::move(readingStory), continuou, iconCount, imageCount, std::move(icon), std::move(images)) {}

  // The character master's name for the record's character ("None" for 0, and before the
  // table is parsed); stored in _characterName. MasterDataError for a character id the
  // parsed table lacks.
  const std::string& GetCharacterName(Engine& engine);

 private:
  std::string _characterName;
};

}  // namespace nk
