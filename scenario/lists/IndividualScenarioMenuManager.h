// The individual tab of the memory menu: the stories of one character as story buttons,
// under the character's name, with the character's copy image beside them while the model
// itself stands off screen. The character button opens the selector; its choice lists the
// chosen character's stories.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/MenuModelController.h"
#include "foundation/master/IndividualScenario.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class ScenarioListItemControl;
class StorySelectorPort;

class IndividualScenarioMenuManager final : public Component {
 public:
  static constexpr const char* kSelectHeader = "soakmate_select";
  static constexpr const char* kLockedSound = "SE_007";

  Ref<GameObject> _storyList;
  Ref<GameObject> _memoryIndex;
  Ref<MenuModelController> _menuModelController;
  Ref<GameObject> parentObj;
  Ref<StorySelectorPort> charaChange;
  int _selectedCharacterId = 1;

  // The list: the button template (inactive), the content the buttons stack in, the name.
  Ref<GameObject> _scenarioItem;
  Ref<RectTransform> _contect;
  Ref<Text> _characterNameBox;
  std::string _characterName;
  std::vector<IndividualScenario> _scenarioList;
  std::vector<Ref<GameObject>> _scenarioItemList;

  void Initialize();
  void OnClickCharacterBtn();
  void OpenScenarioList(int selectCharId);
  void InitStoryList() { Init(_selectedCharacterId); }
  void InitStoryListUpdate() { ObjeUpdate(_selectedCharacterId); }
  void NewCreateCharacter();
  void DestroyNewMode();
  void DestroyAll();
  void OpenQualifyDialog(const std::string& scenarioName, int qualifyLV, const std::string& readingStory);
  bool IsShown() const { return gameObject().activeSelf(); }

  // Builds the buttons for the character; ObjeUpdate fills the existing ones again.
  void Init(int charId);
  void ObjeUpdate(int charId);
  std::vector<ScenarioListItemControl*> Buttons() const;

 private:
  void LoadRecords(int charId);
  void Fill(ScenarioListItemControl& button, IndividualScenario& record);

  bool copyMade_ = false;
};

}  // namespace nk
