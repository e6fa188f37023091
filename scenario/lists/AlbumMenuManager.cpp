#include "scenario/lists/AlbumMenuManager.h"

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "scenario/lists/AlbumItemControl.h"
#include "scenario/lists/LoadAlbumImageControl.h"
#include "scenario/lists/ScenarioManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

void DestroyCells(std::vector<Ref<AlbumItemControl>>& cells) {
  for (const Ref<AlbumItemControl>& cell : cells)
    if (cell) cell->gameObject().Destroy();
  cells.clear();
}

}  // namespace

void AlbumMenuManager::Initialize() {
  if (_memoryMenu) _memoryMenu->SetActive(true);
  if (_memoryIndex) _memoryIndex->SetActive(true);
  if (_menuModelController && _menuModelController->movePoint != MovePoint::MenuOutLeftDown) {
    const bool fromCenter = _menuModelController->movePoint == MovePoint::MenuCenter;
    _menuModelController->movePoint = MovePoint::MenuOutLeftDown;
    _menuModelController->ModelMove(fromCenter ? 0.0f : 0.5f, MovePoint::MenuOutLeftDown);
  }
  SetAlbumList();
  SetDropdown();
}

void AlbumMenuManager::SetAlbumList() {
  DestroyAll();
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  if (!catalogue || !_albumItem || !_contect) {
    Log::Warning("AlbumMenuManager: no catalogue or no cell template; the album stays empty");
    return;
  }
  const std::vector<std::string> ids = catalogue->GetAlbumSenaIdList();
  const std::vector<std::string> stills = catalogue->GetAlbumSenaFilePathList();
  const std::vector<std::string> icons = catalogue->GetAlbumIconFilePathList();
  catalogue->StartAlbumCor();
  for (std::size_t i = 0; i < ids.size() && i < stills.size() && i < icons.size(); ++i) {
    if (Blank(stills[i])) continue;
    AlbumItemControl& cell = _albumItem(*_contect);
    cell._abumMenuManager = this;
    cell.SetAlbumInit(ids[i], icons[i], stills[i]);
    _albumItemList.emplace_back(&cell);
  }
  catalogue->_albumItemLists = _albumItemList;
  _contect->SetActive(true);
}

void AlbumMenuManager::SetDropdown() {
  if (!_dropDown) return;
  _dropDown->ClearOptions();
  std::vector<std::string> options = {DROPDOWN_DEFAULT};
  if (DataTableManager* tables = DataTableManager::InScene(engine()))
    for (std::string& name : tables->CharMaster().GetCharNameList()) options.push_back(std::move(name));
  _dropDown->AddOptions(options);
  _dropDown->SetValueWithoutNotify(GetDropdownIndexByName());
  if (!listening_) {
    listening_ = true;
    _dropDown->onValueChanged.AddListener(WhileAlive(this, [this](int index) { SetFilter(index); }));
  }
  SetFilter(_dropDown->value());
}

int AlbumMenuManager::GetDropdownIndexByName() {
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!_dropDown || !repositories) return 0;
  const std::string& saved = repositories->historyRepository.selectedAlbemChara;
  if (saved.empty() || saved == "None") return 0;
  const std::vector<DropdownOption>& options = _dropDown->options();
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].text == saved) return static_cast<int>(i);
  return 0;
}

void AlbumMenuManager::SetFilter(int index) {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  const std::string chosen = catalogue ? catalogue->GetAlbumCharacterNameWithIndex(index) : std::string("None");
  int shown = 0;
  for (const Ref<AlbumItemControl>& cell : _albumItemList)
    if (cell && cell->SetAlbumCharFilter(chosen)) ++shown;
  DestroyCells(_clearItemList);
  if (_albumItem && _contect && shown > 0 && shown < kRow) {
    for (int i = shown; i < kRow; ++i) {
      AlbumItemControl& filler = _albumItem(*_contect);
      filler.gameObject().SetActive(true);
      filler.ClearItem();
      filler.gameObject().SetAsLastSibling();
      _clearItemList.emplace_back(&filler);
    }
  }
  Reflow();
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) return;
  repositories->historyRepository.selectedAlbemChara = chosen;
  try {
    repositories->SaveHistory();
  } catch (const std::exception& e) {
    Log::Error("AlbumMenuManager: the album's character could not be saved: {}", e.what());
  }
}

void AlbumMenuManager::Reflow() {
  RectTransform* content = _contect ? RectTransform::Find(*_contect) : nullptr;
  if (!content) return;
  int index = 0;
  const auto place = [&](const Ref<AlbumItemControl>& cell) {
    if (!cell || !cell->gameObject().activeSelf()) return;
    RectTransform* rect = RectTransform::Find(cell->gameObject());
    if (!rect) return;
    const int column = index % kRow;
    const int row = index / kRow;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {(static_cast<float>(column) - 1) * (cellSize.x + gap),
                              -gap - static_cast<float>(row) * (cellSize.y + gap)};
    ++index;
  };
  for (const Ref<AlbumItemControl>& cell : _albumItemList) place(cell);
  for (const Ref<AlbumItemControl>& cell : _clearItemList) place(cell);
  const int rows = (index + kRow - 1) / kRow;
  content->sizeDelta.y = gap + static_cast<float>(rows) * (cellSize.y + gap);
}

void AlbumMenuManager::DestroyAll() {
  DestroyCells(_albumItemList);
  DestroyCells(_clearItemList);
  if (ScenarioManager* catalogue = ScenarioManager::InScene(engine())) catalogue->_albumItemLists.clear();
}

void AlbumMenuManager::OpenAlbumImage(SpritePtr image) {
  if (!image) {
    Log::Warning("AlbumMenuManager: the still did not load; nothing opens");
    return;
  }
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open<LoadAlbumImageControl>({.Image = std::move(image)});
}

}  // namespace nk
