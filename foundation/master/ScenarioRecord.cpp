/*
 * Fills the part that story records share and answers the first path of their icon and image
 * lists. The lists are taken by value and moved in, so the record owns its paths.
 */
#include "foundation/master/ScenarioRecord.h"

namespace nk {

ScenarioRecord::ScenarioRecord(std::string scenarioId, int characterId, std::string scenarioName, int qualificationLv,
                               std::string readingStory, int continuou, int iconCount, int imageCount,
                               std::vector<std::string> icon, std::vector<std::string> images)
    : _scenarioId(std::move(scenarioId)),
      _characterId(characterId),
      _scenarioName(std::move(scenarioName)),
      _qualificationLv(qualificationLv),
      _readeingStory(std::move(readingStory)),
      _scenarioContinuou(continuou) {
  // The count decides, not the list: a count of 0 drops even a filled list, and a count of 2 with
  // one path is stored as given.
  if (iconCount > 0) {
    _isIcon = true;
    _scenarioIcon = {iconCount, std::move(icon)};
  }
  if (imageCount > 0) {
    _isImage = true;
    _scenarioImage = {imageCount, std::move(images)};
  }
}

std::string ScenarioRecord::GetFirstIconPath() const {
  // front() on an empty vector is undefined, so emptiness is tested first.
  return _scenarioIcon.iconPaths.empty() ? std::string() : _scenarioIcon.iconPaths.front();
}

std::string ScenarioRecord::GetFirstImagePath() const {
  return _scenarioImage.imagePaths.empty() ? std::string() : _scenarioImage.imagePaths.front();
}

}  // namespace nk
