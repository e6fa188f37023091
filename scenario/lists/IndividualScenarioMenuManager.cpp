#include "scenario/lists/IndividualScenarioMenuManager.h"

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "scenario/lists/QualifyDialogControl.h"
#include "scenario/lists/ScenarioListItemControl.h"
#include "scenario/lists/ScenarioManager.h"
#include "scenario/lists/StorySelectorPort.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/list/RowStack.h"

namespace nk {

void IndividualScenarioMenuManager::Initialize() {
  if (_memoryIndex) _memoryIndex->SetActive(true);
  gameObject().SetActive(true);
  if (_menuModelController && _menuModelController->movePoint != MovePoint::MenuOutLeft) {
    const bool fromCenter = _menuModelController->movePoint == MovePoint::MenuCenter;
    _menuModelController->movePoint = MovePoint::MenuOutLeft;
    _menuModelController->ModelMove(fromCenter ? 0.0f : 0.5f, MovePoint::MenuOutLeft);
  }
  NewCreateCharacter();
  if (_storyList) _storyList->SetActive(true);
  InitStoryList();
}

void IndividualScenarioMenuManager::NewCreateCharacter() {
  if (copyMade_ || !_menuModelController || !parentObj) return;
  _menuModelController->NewModelImageCreate(*parentObj, 1508, 1508, MovePoint::Memory);
  copyMade_ = true;
}

void IndividualScenarioMenuManager::DestroyNewMode() { copyMade_ = false; }

void IndividualScenarioMenuManager::OnClickCharacterBtn() {
  if (charaChange) charaChange->OpenSelectDialog(kSelectHeader);
  DestroyAll();
  if (_storyList) _storyList->SetActive(false);
}

void IndividualScenarioMenuManager::OpenScenarioList(int selectCharId) {
  _selectedCharacterId = selectCharId;
  if (_storyList) _storyList->SetActive(true);
  InitStoryList();
}

void IndividualScenarioMenuManager::LoadRecords(int charId) {
  _characterName = "None";
  try {
    if (DataTableManager* tables = DataTableManager::InScene(engine()))
      _characterName = tables->CharMaster().GetCharName(charId);
  } catch (const MasterDataError& e) {
    Log::Warning("IndividualScenarioMenuManager: {}", e.what());
  }
  if (_characterNameBox) _characterNameBox->SetText(_characterName);
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  _scenarioList = catalogue ? catalogue->GetIndividualScenarioList(_characterName) : std::vector<IndividualScenario>{};
}

void IndividualScenarioMenuManager::Fill(ScenarioListItemControl& button, IndividualScenario& record) {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  const int level = catalogue ? catalogue->GetIndividualQualifyLv(_characterName, record.GetScenarioId()) : -1;
  button._individualScenarioMenuManager = this;
  button.charaChange = charaChange;
  button.SetScenarioItemInit(ScenarioListItemControl::Scenario::Individual, record.GetCharacterId(),
                             record.GetScenarioId(), record.GetScenarioName(), level, record.GetReadeingStory(),
                             record.GetScenarioContinuou(), "None");
}

void IndividualScenarioMenuManager::Init(int charId) {
  LoadRecords(charId);
  DestroyAll();
  if (!_scenarioItem || !_contect) return;
  for (std::size_t i = 0; i < _scenarioList.size(); ++i) {
    GameObject& row = AddStackedRow(*_scenarioItem, *_contect, i, _scenarioList.size());
    _scenarioItemList.emplace_back(&row);
    if (auto* button = row.GetComponent<ScenarioListItemControl>()) Fill(*button, _scenarioList[i]);
  }
  _contect->gameObject().SetActive(true);
}

void IndividualScenarioMenuManager::ObjeUpdate(int charId) {
  if (_scenarioItemList.empty()) return Init(charId);
  LoadRecords(charId);
  RefillStackedRows<ScenarioListItemControl>(
      _scenarioItemList, _scenarioList,
      [this](ScenarioListItemControl& button, auto& record) { Fill(button, record); });
}

void IndividualScenarioMenuManager::DestroyAll() { ClearStackedRows(_scenarioItemList, _contect.get()); }

std::vector<ScenarioListItemControl*> IndividualScenarioMenuManager::Buttons() const {
  return StackedRowComponents<ScenarioListItemControl>(_scenarioItemList);
}

void IndividualScenarioMenuManager::OpenQualifyDialog(const std::string& scenarioName, int qualifyLV,
                                                      const std::string& readingStory) {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(kLockedSound);
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open<QualifyDialogControl>(
        {.ScenarioName = scenarioName, .QualifyLV = qualifyLV, .ReadingStory = readingStory});
}

}  // namespace nk
