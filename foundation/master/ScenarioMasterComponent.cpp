/*
 * Parses the scenario CSV and serves both story lists through Answer, whose first argument is the
 * empty list used as the default. The lists are built anew from the table on each answered call.
 */
#include "foundation/master/ScenarioMasterComponent.h"

#include "foundation/master/CsvTableReader.h"
#include "platform/core/Log.h"

namespace nk {

std::unique_ptr<ScenarioMaster> ScenarioMasterComponent::Parse(std::string_view text) {
  std::size_t count = 0;
  // Read fills count through the pointer, so the number can be logged only afterwards; if Read
  // throws, nothing is logged here.
  auto parsed = CsvTableReader::Read<ScenarioMaster>(text, &count);
  Log::Debug("csv.Count : {}", count);
  return parsed;
}

std::vector<CommonnessScenario> ScenarioMasterComponent::getCommonnessScenarioData() {
  return Answer<std::vector<CommonnessScenario>>({}, [](ScenarioMaster& t) { return t.getCommonnessScenarioData(); });
}

std::vector<IndividualScenario> ScenarioMasterComponent::getIndividualScenarioData() {
  return Answer<std::vector<IndividualScenario>>({}, [](ScenarioMaster& t) { return t.getIndividualScenarioData(); });
}

}  // namespace nk
