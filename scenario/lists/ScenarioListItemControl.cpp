/*
 * Turns one row of a story list into a locked or a playable button. SetScenarioItemInit stores the
 * story, works out its state from the selector's level and the catalogue's read list, then paints
 * the plate and installs the one click handler that fits. The state is worked out nowhere else, so
 * a row has to be filled again before a new level or read reply shows on it.
 */
#include "scenario/lists/ScenarioListItemControl.h"

#include <fmt/format.h>

#include "scenario/lists/AdvPlay.h"
#include "scenario/lists/IndividualScenarioMenuManager.h"
#include "scenario/lists/ScenarioManager.h"
#include "scenario/lists/StoryIds.h"
#include "scenario/lists/StorySelectorPort.h"

namespace nk {

void ScenarioListItemControl::SetScenarioItemInit(Scenario kind, int characterId, std::string scenarioId,
                                                  std::string scenarioName, int qualifyLv, std::string readingStory,
                                                  int continuou, const std::string& /*characterName*/) {
  _kind = kind;
  _characterId = characterId;
  _scenarioId = std::move(scenarioId);
  _scenarioName = std::move(scenarioName);
  _qualifyLv = qualifyLv;
  _readingStory = std::move(readingStory);
  _scenarioContinuou = continuou;
  if (_text) _text->SetText(_scenarioName);
  if (advPlay) advPlay->SetStory(_scenarioId, _scenarioContinuou);

  int level = 0;
  if (charaChange) {
    charaChange->GetCharaIntimacyLevel();
    // The selector is asked for the id less one: id 3 asks for 2, and the clamp makes id 0 ask for
    // 0 instead of -1. Without a selector the level stays 0.
    level = charaChange->GetSelectCharacterIntimacyLevel(std::max(0, _characterId - 1));
  }
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  // Both ids are normalised because GetCheckedFlg compares text: "01001" would miss an entry
  // "1001". An id that is not a number counts as unread.
  const std::optional<std::string> id = NormalizedScenarioId(_scenarioId);
  const std::optional<std::string> before = NormalizedScenarioId(_readingStory);
  StoryUnlockInput in;
  in.level = level;
  in.qualifyLv = _qualifyLv;
  in.prerequisite = _readingStory;
  in.read = catalogue && id && catalogue->GetCheckedFlg(*id);
  in.prerequisiteRead = catalogue && before && catalogue->GetCheckedFlg(*before);
  const StoryState state = StoryStateOf(in);

  gameObject().SetActive(true);
  if (!_button) return;
  // A row can be filled more than once; without this, one click would also run the handlers of
  // earlier fillings.
  _button->onClick.RemoveAllListeners();
  if (state == StoryState::Locked) {
    if (_plate) _plate->SetColor(kLockedColour);
    _isQualified = false;
    _button->onClick.AddListener(WhileAlive(this, [this] {
      if (_individualScenarioMenuManager)
        _individualScenarioMenuManager->OpenQualifyDialog(_scenarioName, _qualifyLv, _readingStory);
    }));
    return;
  }
  if (_plate) _plate->SetColor(kUnlockedColour);
  _isQualified = true;
  if (state == StoryState::New && _image) _image->SetActive(true);
  _button->onClick.AddListener(WhileAlive(this, [this] {
    OnClickScenarioButton();
    if (advPlay) advPlay->OnScPlayButton();
  }));
}

void ScenarioListItemControl::OnClickScenarioButton() {
  if (_image) _image->SetActive(false);
}

// Points the row's inner references at the copy's own parts; otherwise a copy would paint and play
// through the template. The manager and the selector are not parts of the row and stay as they
// are.
void ScenarioListItemControl::RemapReferences(const CloneMap& map) {
  map.Remap(_button);
  map.Remap(_plate);
  map.Remap(_image);
  map.Remap(_text);
  map.Remap(advPlay);
}

std::string ScenarioListItemControl::Describe() const {
  return fmt::format("{} {} {}{}", _scenarioId, _scenarioName, _isQualified ? "unlocked" : "locked",
                     NewMarkShown() ? " new" : "");
}

}  // namespace nk
