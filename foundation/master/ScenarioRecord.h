// What the story records of the scenario catalogue share: the story id (digits; it also
// names the script file), title, character, the intimacy level that unlocks it, the story
// to read first ("0" for none), the number of follow-on script files, and its album icon
// and still. A count of 0 or less leaves the flag false and the pair empty.
#pragma once

#include <string>
#include <vector>

namespace nk {

struct ScenarioIcon {
  int iconCount = 0;
  std::vector<std::string> iconPaths;
};

struct ScenarioImage {
  int imageCount = 0;
  std::vector<std::string> imagePaths;
};

class ScenarioRecord {
 public:
  const std::string& GetScenarioId() const { return _scenarioId; }
  int GetCharacterId() const { return _characterId; }
  const std::string& GetScenarioName() const { return _scenarioName; }
  int GetQualificationLV() const { return _qualificationLv; }
  const std::string& GetReadeingStory() const { return _readeingStory; }
  int GetScenarioContinuou() const { return _scenarioContinuou; }
  bool GetIsIconFlg() const { return _isIcon; }
  bool GetIsImageFlg() const { return _isImage; }
  // The first path, or the empty text when there is none (every record built from the
  // scenario master has at least one, possibly empty).
  std::string GetFirstIconPath() const;
  std::string GetFirstImagePath() const;
  const ScenarioIcon& scenarioIcon() const { return _scenarioIcon; }
  const ScenarioImage& scenarioImage() const { return _scenarioImage; }

 protected:
  ScenarioRecord(std::string scenarioId, int characterId, std::string scenarioName, int qualificationLv,
                 std::string readingStory, int continuou, int iconCount, int imageCount,
                 std::vector<std::string> icon, std::vector<std::string> images);

  std::string _scenarioId;
  int _characterId = 0;
  std::string _scenarioName;
  int _qualificationLv = 0;
  std::string _readeingStory;
  int _scenarioContinuou = 0;
  ScenarioIcon _scenarioIcon;
  ScenarioImage _scenarioImage;
  bool _isIcon = false;
  bool _isImage = false;
};

}  // namespace nk
