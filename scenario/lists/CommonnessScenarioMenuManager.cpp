#include "scenario/lists/CommonnessScenarioMenuManager.h"

#include "scenario/lists/ScenarioListItemControl.h"
#include "scenario/lists/ScenarioManager.h"
#include "ui/list/RowStack.h"

namespace nk {

void CommonnessScenarioMenuManager::Initialize() {
  if (_memoryMenu) _memoryMenu->SetActive(true);
  if (_memoryIndex) _memoryIndex->SetActive(true);
  gameObject().SetActive(true);
  if (_menuModelController && _menuModelController->movePoint != MovePoint::MenuOutLeftDown) {
    const bool fromCenter = _menuModelController->movePoint == MovePoint::MenuCenter;
    _menuModelController->movePoint = MovePoint::MenuOutLeftDown;
    _menuModelController->ModelMove(fromCenter ? 0.0f : 0.5f, MovePoint::MenuOutLeftDown);
  }
  InitScenarioList();
}

void CommonnessScenarioMenuManager::Fill(ScenarioListItemControl& button, const CommonnessScenario& record) {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  const int level = catalogue ? catalogue->GetCommonnessQualifyLv(record.GetScenarioId()) : -1;
  button._individualScenarioMenuManager = individual;
  button.charaChange = charaChange;
  button.SetScenarioItemInit(ScenarioListItemControl::Scenario::commonness, record.GetCharacterId(),
                             record.GetScenarioId(), record.GetScenarioName(), level, record.GetReadeingStory(),
                             record.GetScenarioContinuou(), "None");
}

void CommonnessScenarioMenuManager::InitScenarioList() {
  DestroyAll();
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  _scenarioList = catalogue ? catalogue->GetCommonnessScenarioList() : std::vector<CommonnessScenario>{};
  if (!_scenarioItem || !_contect) return;
  for (std::size_t i = 0; i < _scenarioList.size(); ++i) {
    GameObject& row = AddStackedRow(*_scenarioItem, *_contect, i, _scenarioList.size());
    _scenarioItemList.emplace_back(&row);
    if (auto* button = row.GetComponent<ScenarioListItemControl>()) Fill(*button, _scenarioList[i]);
  }
  _contect->gameObject().SetActive(true);
}

void CommonnessScenarioMenuManager::ObjeUpdate() {
  if (_scenarioItemList.empty()) return InitScenarioList();
  RefillStackedRows<ScenarioListItemControl>(
      _scenarioItemList, _scenarioList,
      [this](ScenarioListItemControl& button, auto& record) { Fill(button, record); });
}

void CommonnessScenarioMenuManager::DestroyAll() { ClearStackedRows(_scenarioItemList, _contect.get()); }

std::vector<ScenarioListItemControl*> CommonnessScenarioMenuManager::Buttons() const {
  return StackedRowComponents<ScenarioListItemControl>(_scenarioItemList);
}

}  // namespace nk
