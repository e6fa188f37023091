// What the level-up's story check asks of the story catalogue (the scenario engine's, which
// sits above the characters): the read list fetched anew, a character's stories in catalogue
// order, and whether a story is read.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/IndividualScenario.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class StoryCataloguePort : public Component {
 public:
  // Ends once the server's read list has been applied (after any retries).
  virtual Task<void> GetReadingScenario() = 0;
  virtual std::vector<IndividualScenario> GetIndividualScenarioList(const std::string& characterName) = 0;
  // The read list holds id exactly as given.
  virtual bool GetCheckedFlg(const std::string& id) = 0;
};

}  // namespace nk
