// What the character selector asks of the story catalogue for its new-story badges: a
// character's stories in catalogue order, the intimacy level a story needs and whether a
// story was read. The selector goes on without it (no badges).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace nk {

class StoryShelfPort : public Component {
 public:
  struct Story {
    // Numeric texts; readeingStory "0": no story to read first.
    std::string scenarioId;
    std::string readeingStory;
  };

  virtual std::vector<Story> GetIndividualScenarioList(const std::string& characterName) = 0;
  // -1 for a story the catalogue lacks.
  virtual int GetIndividualQualifyLv(const std::string& characterName, const std::string& scenarioId) = 0;
  virtual bool GetCheckedFlg(const std::string& id) = 0;
};

}  // namespace nk
