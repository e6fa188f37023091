#include "foundation/master/ScenarioMaster.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::vector<std::string> ScenarioMaster::SplitNames(std::string_view cell) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = cell.find(':', start);
    if (colon == std::string_view::npos) {
      names.emplace_back(cell.substr(start));
      return names;
    }
    names.emplace_back(cell.substr(start, colon - start));
    start = colon + 1;
  }
}

std::vector<CommonnessScenario> ScenarioMaster::getCommonnessScenarioData() const {
  std::vector<CommonnessScenario> out;
  for (const ScenarioMasterData& r : table)
    if (r.commonnessFlg)
      out.emplace_back(r.scenarioId, r.scenarioName, r.characterId, r.qualifyLv, r.readingStory, r.scenarioContinuou,
                       r.iconCount, r.imageCount, r.iconFile, r.imageFile);
  return out;
}

std::vector<IndividualScenario> ScenarioMaster::getIndividualScenarioData() const {
  std::vector<IndividualScenario> out;
  for (const ScenarioMasterData& r : table)
    out.emplace_back(r.scenarioId, r.characterId, r.scenarioName, r.qualifyLv, r.readingStory, r.scenarioContinuou,
                     r.iconCount, r.imageCount, r.iconFile, r.imageFile);
  return out;
}

void ScenarioMaster::Add(CSVParser::Cells c) {
  ScenarioMasterData row;
  row.id = std::string(c[0]);
  row.fileName = std::string(c[1]);
  row.scenarioId = std::string(c[2]);
  row.scenarioName = std::string(c[3]);
  row.commonnessFlg = c[4] == "1";
  row.characterId = CsvTableReader::ToInt(c[5]);
  row.qualifyLv = CsvTableReader::ToInt(c[6]);
  row.readingStory = std::string(c[7]);
  row.iconFile = SplitNames(c[8]);
  row.iconCount = static_cast<int>(row.iconFile.size());
  row.imageFile = SplitNames(c[9]);
  row.imageCount = static_cast<int>(row.imageFile.size());
  row.scenarioContinuou = CsvTableReader::ToInt(c[10]);
  table.push_back(std::move(row));
}

}  // namespace nk
