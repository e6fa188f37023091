// The scenario master's component: both record lists when the table is parsed, a new
// empty list before (the scenario engine asks again while its list is empty).
#pragma once

#include <memory>
#include <vector>

#include "foundation/master/DataTable.h"
#include "foundation/master/ScenarioMaster.h"

namespace nk {

class ScenarioMasterComponent : public DataTable<ScenarioMaster> {
 public:
  // Also logs "csv.Count : " and the number of records, the header included.
  std::unique_ptr<ScenarioMaster> Parse(std::string_view text) override;

  std::vector<CommonnessScenario> getCommonnessScenarioData();
  std::vector<IndividualScenario> getIndividualScenarioData();
};

}  // namespace nk
