#include "scenario/lists/MemoryMenu.h"

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "scenario/lists/AlbumMenuManager.h"
#include "scenario/lists/CommonnessScenarioMenuManager.h"
#include "scenario/lists/IndividualScenarioMenuManager.h"
#include "scenario/lists/ScenarioManager.h"
#include "scenario/lists/StoryIds.h"
#include "scenario/lists/StorySelectorPort.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

int MemoryMenu::TabNumber(Memory memory) {
  switch (memory) {
    case Memory::IndividualScenarioMenu: return 0;
    case Memory::CommonnessScenarioMenu: return 1;
    case Memory::AlbumMenu: return 2;
  }
  return 0;
}

Task<void> MemoryMenu::InitializeAsync() {
  if (!co_await TextTableHasKey(engine(), kTitleKey)) co_return;
  NavigationBarManager* bar = NavigationBarManager::InScene(engine());
  if (!bar) co_return;
  bar->BackButton(WhileAlive(this, [this] { OnBack(); }));
  bar->InvalidHelpButton();
}

Task<void> MemoryMenu::InitializeCoroutine() {
  if (ScenarioManager* catalogue = ScenarioManager::InScene(engine())) co_await catalogue->GetReadingScenario();
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    tables->CharMaster().Get(nullptr);
    while (!tables->CharMaster().IsLoaded()) co_await NextFrame();
  }
  CheckBadges();
}

void MemoryMenu::CheckBadges() {
  ScenarioManager* catalogue = ScenarioManager::InScene(engine());
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!catalogue || !tables) return;
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const int chosen = charaChange ? charaChange->SelectCharaID() : status.character_id;
  const auto read = [&](const std::string& id) {
    const std::optional<std::string> normal = NormalizedScenarioId(id);
    return normal && catalogue->GetCheckedFlg(*normal);
  };
  const int characters = static_cast<int>(status.intimacy.size());
  for (int id = 1; id <= characters; ++id) {
    std::string name;
    try {
      name = tables->CharMaster().GetCharName(id);
    } catch (const MasterDataError&) {
      continue;
    }
    const int level = charaChange ? charaChange->GetSelectCharacterIntimacyLevel(id - 1) : 0;
    bool lit = false;
    for (const IndividualScenario& story : catalogue->GetIndividualScenarioList(name)) {
      if (catalogue->GetIndividualQualifyLv(name, story.GetScenarioId()) > level) continue;
      if (!NoPrerequisite(story.GetReadeingStory()) && !read(story.GetReadeingStory())) continue;
      if (read(story.GetScenarioId())) continue;
      lit = true;
      break;
    }
    if (!lit) continue;
    if (id == chosen && individualBadge) individualBadge->SetActive(true);
    if (id != chosen && charaChangeButtonBadge) charaChangeButtonBadge->SetActive(true);
    if (charaChange) charaChange->ShowScenarioBadge(id, true);
  }
  for (const CommonnessScenario& story : catalogue->GetCommonnessScenarioList())
    if (!catalogue->GetCheckedFlg(story.GetScenarioId()) && commonnessBadge) commonnessBadge->SetActive(true);
}

void MemoryMenu::Initialize() {
  gameObject().SetActive(true);
  if (NavigationBarManager* bar = NavigationBarManager::InScene(engine())) bar->Open(std::string(kTitleKey));
  if (charaChange) charaChange->EnterMemory();
  UserStatusManager& status = UserStatusManager::Of(engine());
  if (_advTalkManager)
    if (DataTableManager* tables = DataTableManager::InScene(engine())) {
      const std::string script = tables->HomeVoiceText().VoiceText(fmt::format("{}_0{}", "memory_top_1", status.character_id));
      if (!script.empty()) StartTask(_advTalkManager->TalkPlay(script, {}), "memory greeting");
    }
  _memory = Memory::IndividualScenarioMenu;
  DrawTabs();
  if (_individualScenarioMenuManager) {
    _individualScenarioMenuManager->_selectedCharacterId = status.character_id;
    _individualScenarioMenuManager->Initialize();
  }
  if (_individualObj) _individualObj->SetActive(true);
  if (_commonObj) _commonObj->SetActive(false);
  if (_albumObj) _albumObj->SetActive(false);
  if (individualBadge) individualBadge->SetActive(false);
  defaultClothesID = status.character_clothes;
  defaultHeadAccessaryID = status.character_accessary_head;
  defaultFace1AccessaryID = status.character_accessary_face_1;
  defaultFace2AccessaryID = status.character_accessary_face_2;
  defaultEarAccessaryID = status.character_accessary_ear;
  defaultNeckAccessaryID = status.character_accessary_neck;
}

void MemoryMenu::OnActive() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
}

void MemoryMenu::DrawTabs() {
  const int shown = TabNumber(_memory);
  for (int tab = 0; tab < 3; ++tab) {
    const bool on = tab == shown;
    const std::string address = on ? fmt::format("BtnTabON[BtnTabON_{}]", tab) : fmt::format("BtnTabOFF[BtnTabOFF_{}]", tab);
    StartTask(
        [](MemoryMenu& self, int t, bool lit, std::string name) -> Task<void> {
          SpritePtr sprite = co_await LoadCatalogSprite(self.engine(), name);
          const std::size_t i = static_cast<std::size_t>(t);
          if (sprite && self.tabButton[i]) self.tabButton[i]->SetSprite(std::move(sprite));
          if (self.tabText[i]) self.tabText[i]->SetColor(lit ? textColorTabOn : textColorTabOff);
        }(*this, tab, on, address),
        "memory tab");
  }
}

void MemoryMenu::DestroyShown() {
  switch (_memory) {
    case Memory::CommonnessScenarioMenu:
      if (_commonnessScenarioMenuManager) _commonnessScenarioMenuManager->DestroyAll();
      return;
    case Memory::IndividualScenarioMenu:
      if (_individualScenarioMenuManager) _individualScenarioMenuManager->DestroyAll();
      return;
    case Memory::AlbumMenu:
      if (_albumMenuManager) _albumMenuManager->DestroyAll();
      return;
  }
}

void MemoryMenu::OpenTab(Memory memory) {
  if (memory == _memory) return;
  DestroyShown();
  _memory = memory;
  DrawTabs();
  if (_individualObj) _individualObj->SetActive(memory == Memory::IndividualScenarioMenu);
  if (_commonObj) _commonObj->SetActive(memory == Memory::CommonnessScenarioMenu);
  if (_albumObj) _albumObj->SetActive(memory == Memory::AlbumMenu);
  switch (memory) {
    case Memory::IndividualScenarioMenu:
      if (_individualScenarioMenuManager) _individualScenarioMenuManager->Initialize();
      if (individualBadge) individualBadge->SetActive(false);
      break;
    case Memory::CommonnessScenarioMenu:
      if (_commonnessScenarioMenuManager) _commonnessScenarioMenuManager->Initialize();
      if (commonnessBadge) commonnessBadge->SetActive(false);
      break;
    case Memory::AlbumMenu:
      if (_albumMenuManager) _albumMenuManager->Initialize();
      break;
  }
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(kTabSound);
}

void MemoryMenu::OnClickCharaChangeButton() {
  if (charaChangeButtonBadge) charaChangeButtonBadge->SetActive(false);
}

void MemoryMenu::LeaveToHome() {
  if (modelController) modelController->NewModelImageDestroy();
  if (_individualScenarioMenuManager) _individualScenarioMenuManager->DestroyNewMode();
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(MenuManager::kHubMenuName);
}

void MemoryMenu::OnBack() {
  if (!charaChange || !charaChange->OnClickHomeBack()) return LeaveToHome();
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return LeaveToHome();
  dialogs->Open<ConfirmDialog>({.message = "このキャラクターをパートナーにしますか？",
                                .onButtonClick = WhileAlive(this, [this](bool yes) {
                                  if (yes) {
                                    StartTask(OnClickYesButton(), "companion change");
                                    return;
                                  }
                                  OnClickNoButton();
                                })});
}

Task<void> MemoryMenu::OnClickYesButton() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
  if (charaChange) co_await charaChange->MakeChosenTheCompanion();
  LeaveToHome();
}

void MemoryMenu::OnClickNoButton() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
  if (modelController) {
    modelController->NewModelImageDestroy();
    modelController->ModelDestroy();
  }
  UserStatusManager& status = UserStatusManager::Of(engine());
  status.character_clothes = defaultClothesID;
  status.character_accessary_head = defaultHeadAccessaryID;
  status.character_accessary_face_1 = defaultFace1AccessaryID;
  status.character_accessary_face_2 = defaultFace2AccessaryID;
  status.character_accessary_ear = defaultEarAccessaryID;
  status.character_accessary_neck = defaultNeckAccessaryID;
  if (_individualScenarioMenuManager) _individualScenarioMenuManager->DestroyNewMode();
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(MenuManager::kHubMenuName);
}

void MemoryMenu::OnHide() {
  if (_individualScenarioMenuManager) _individualScenarioMenuManager->DestroyAll();
  if (_commonnessScenarioMenuManager) _commonnessScenarioMenuManager->DestroyAll();
  if (_albumMenuManager) _albumMenuManager->DestroyAll();
}

}  // namespace nk
