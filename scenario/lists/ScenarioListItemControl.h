// One story button of the memory menu's lists, on each copy of the row template: the
// story's title, grey and opening the qualify dialog while it is locked (its level is short
// or the story to read first is unread), white and playing the story once unlocked, with
// the new mark while it is unread.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvPlay;
class IndividualScenarioMenuManager;
class StorySelectorPort;

class ScenarioListItemControl final : public Cloneable<ScenarioListItemControl> {
 public:
  enum class Scenario { Individual = 0, commonness = 1 };
  // The plate's colours of a locked and an unlocked button.
  static constexpr Color kLockedColour{0.84f, 0.82f, 0.8f, 1};
  static constexpr Color kUnlockedColour{1, 1, 1, 1};

  Ref<Button> _button;
  Ref<Image> _plate;
  Ref<GameObject> _image;
  Ref<Text> _text;
  Ref<IndividualScenarioMenuManager> _individualScenarioMenuManager;
  Ref<StorySelectorPort> charaChange;
  // The story's play handler on the same row.
  Ref<AdvPlay> advPlay;

  Scenario _kind = Scenario::Individual;
  int _characterId = 0;
  std::string _scenarioId;
  std::string _scenarioName;
  int _qualifyLv = 0;
  bool _isQualified = false;
  std::string _readingStory = "0";
  int _scenarioContinuou = 0;

  // Fills the button and applies the unlock rule (the selector's levels recomputed first).
  void SetScenarioItemInit(Scenario kind, int characterId, std::string scenarioId, std::string scenarioName,
                           int qualifyLv, std::string readingStory, int continuou, const std::string& characterName);
  void OnClickScenarioButton();

  const std::string& GetScenarioID() const { return _scenarioId; }
  bool GetQualified() const { return _isQualified; }
  bool isQualified() const { return _isQualified; }
  int GetScenarioContinuou() const { return _scenarioContinuou; }
  bool NewMarkShown() const { return _image && _image->activeSelf(); }

  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;
};

}  // namespace nk
