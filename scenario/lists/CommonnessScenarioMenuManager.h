// The common tab of the memory menu: the stories of no one character, as story buttons
// (gated by the first character's level).
#pragma once

#include <vector>

#include "characters/MenuModelController.h"
#include "foundation/master/CommonnessScenario.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class IndividualScenarioMenuManager;
class ScenarioListItemControl;
class StorySelectorPort;

class CommonnessScenarioMenuManager final : public Component {
 public:
  Ref<GameObject> _scenarioItem;
  Ref<RectTransform> _contect;
  Ref<MenuModelController> _menuModelController;
  Ref<GameObject> _memoryMenu, _memoryIndex;
  Ref<IndividualScenarioMenuManager> individual;
  Ref<StorySelectorPort> charaChange;
  std::vector<Ref<GameObject>> _scenarioItemList;
  std::vector<CommonnessScenario> _scenarioList;

  void Initialize();
  void InitScenarioList();
  void ObjeUpdate();
  void DestroyAll();
  bool IsShown() const { return gameObject().activeSelf(); }
  std::vector<ScenarioListItemControl*> Buttons() const;

 private:
  void Fill(ScenarioListItemControl& button, const CommonnessScenario& record);
};

}  // namespace nk
