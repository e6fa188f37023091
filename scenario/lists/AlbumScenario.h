// One entry of the album: a story's still, with the character it belongs to (a name, or
// "None" for a common story).
#pragma once

#include <string>

namespace nk {

class AlbumScenario {
 public:
  enum class ScenarioType { CommonnessScenario = 0, IndividualScenario = 1 };

  // scenarioType is "CommonnessScenario" (the character becomes "None") or
  // "IndividualScenario"; any other text leaves the common kind.
  void AlbumInit(std::string scenarioId, std::string scenarioName, std::string characterId, std::string iconPath,
                 std::string imagePath, const std::string& scenarioType);

  const std::string& GetScenarioId() const { return _scenarioId; }
  const std::string& GetCharacterId() const { return _characterId; }
  const std::string& GetIconPath() const { return _iconPath; }
  const std::string& GetImagePath() const { return _imagePath; }
  std::string GetScenarioType() const;

 private:
  std::string _scenarioId;
  std::string _characterId;
  std::string _iconPath;
  std::string _imagePath;
  ScenarioType _scenarioType = ScenarioType::CommonnessScenario;
};

}  // namespace nk
