/*
 * Keeps the pending choice in selectCharaID and carries it out in a way that depends on
 * displayState. CharaChangeInitialize sets the starting point, the character buttons only move the
 * choice, and OnClickSelectClose acts on it: home posts it and reloads the status, profile hands
 * it to the favourite card, memory swaps the shown model, and shop merely closes the dialog and
 * leaves the preview to OpenShopResetDialog. Much of the work runs in tasks that wait for the
 * server or a model, so values needed after a wait are copied or looked up again.
 */
#include "shop/CharaChange.h"

#include <fmt/format.h>

#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "shop/CharaChangeShopResetDialog.h"
#include "shop/CharaSelectDialog.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/IntimacyLevels.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"
#include "shop/ShopDialogSupport.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// ShopCharaChange plays one of these two, picked at random, for the character it has just shown.
constexpr std::array<int, 2> kPreviewVoices = {2013, 2014};

}  // namespace

// Takes a character id, not a slot: 3 disables slot 2 and enables the others. An id outside 1 to 5
// leaves every button enabled.
void CharaChange::SetButtons(int disabledId) {
  for (int i = 0; i < SELECT_CHARA_MAX; ++i)
    if (selectButton[static_cast<std::size_t>(i)])
      selectButton[static_cast<std::size_t>(i)]->SetInteractable(i + 1 != disabledId);
}

void CharaChange::OpenSelectDialog(const std::string& header) { CharaSelectDialog::OnButtonOpen(engine(), header); }

void CharaChange::CharaChangeInitialize() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  // Both ids start equal, which OpenShopResetDialog reads as no pending choice.
  selectCharaID = oldCharaID = status.character_id;
  for (const Ref<Text>& label : intimacyText)
    if (label) label->SetText("1");
  // In the profile the disabled button is the favourite's, although selectCharaID still starts at
  // the companion.
  SetButtons(displayState == DisplayState::profile ? status.favor_character : status.character_id);
  GetCharaIntimacyLevel();
}

void CharaChange::GetCharaIntimacyLevel() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  const CharaIntimacyTable* table = tables ? tables->IntimacyTable().Get() : nullptr;
  if (!table) return;
  const IntimacyLevels levels(table);
  const std::vector<int>& intimacy = UserStatusManager::Of(engine()).intimacy;
  if (intimacy.size() < intimacyLevel.size())
    Log::Warning("CharaChange: intimacy of {} characters; the others keep their levels", intimacy.size());
  // Bounded by both lists: with three intimacy values only slots 0 to 2 are updated, and the rest
  // keep level and label.
  for (std::size_t i = 0; i < intimacyLevel.size() && i < intimacy.size(); ++i) {
    intimacyLevel[i] = levels.SelectorLevel(intimacy[i], intimacyLevel[i]);
    if (intimacyText[i]) intimacyText[i]->SetText(std::to_string(intimacyLevel[i]));
  }
}

int CharaChange::GetSelectCharacterIntimacyLevel(int index) const {
  if (index < 0) index = 0;
  return index < SELECT_CHARA_MAX ? intimacyLevel[static_cast<std::size_t>(index)] : 0;
}

void CharaChange::OnClickSelectButton(int charaID) {
  // The range check also protects the badge lookup below, which uses charaID - 1 as its index.
  if (charaID < 1 || charaID > SELECT_CHARA_MAX) return;
  selectCharaID = charaID;
  SetButtons(charaID);
  if (const Ref<GameObject>& badge = scenarioBadge[static_cast<std::size_t>(charaID - 1)]) badge->SetActive(false);
}

// Compares with the stored companion rather than oldCharaID, since the shop moves oldCharaID along
// with each preview.
bool CharaChange::OnClickHomeBack() const { return selectCharaID != UserStatusManager::Of(engine()).character_id; }

void CharaChange::OnClickSelectClose() {
  if (displayState == DisplayState::home) {
    StartTask(DecideAtHome(), "companion change");
    return;
  }
  if (displayState == DisplayState::profile) {
    // A second tap while the favourite request is under way would start another one;
    // DecideInProfile clears the flag when the answer is in.
    if (deciding_) return;
    deciding_ = true;
    StartTask(DecideInProfile(), "favourite change");
    return;
  }
  if (displayState == DisplayState::memory) return DecideInMemory();
  // The shop: the preview follows once the dialog has closed (OpenShopResetDialog).
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
  if (setHeaderState) setHeaderState->IntimacyReset();
  CloseTopDialog(engine());
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->charaSelectDisplay = false;
}

void CharaChange::WearAccessoriesOf(int head, int face1, int face2, int ear, int neck) {
  if (!menuModelController) return;
  // Accessory types run from 2 to 6 and the array from 0, hence type - 2: type 4 takes worn[2],
  // which is face2.
  const std::array<int, 5> worn = {head, face1, face2, ear, neck};
  for (int type = 2; type <= 6; ++type) menuModelController->AccesarySelect(type, worn[static_cast<std::size_t>(type - 2)]);
}

// The chosen character in its saved main set once its records have come.
Task<void> CharaChange::ShowInMemory(int id) {
  if (!getCharacterData || !menuModelController) co_return;
  if (!co_await getCharacterData->GetCharacterDataFromAPI(id) || !getCharacterData->costumeData) co_return;
  // Copied, because ChangeModel suspends this task and the accessories below must belong to the
  // same set as the clothes.
  const GetCharacterData::CharaCostumeData set = *getCharacterData->costumeData;
  co_await menuModelController->ChangeModel(MenuModelController::GetModelName(engine(), id, set._clothes));
  WearAccessoriesOf(set._head, set._face1, set._face2, set._ear, set._neck);
}

void CharaChange::OpenShopResetDialog() {
  // Choosing the character already shown does nothing, so a pending try-on survives without a
  // question.
  if (displayState != DisplayState::shop || selectCharaID == oldCharaID) return;
  if (selectShopItem && selectShopItem->CheckDressUp()) {
    UIDialogManager::OpenInScene<CharaChangeShopResetDialog>(
        engine(), {.BtnSmall_OK = WhileAlive(this,
                                             [this] {
                                               StartTask(ShopCharaChange(), "shop preview");
                                               CloseTopDialog(engine());
                                               oldCharaID = selectCharaID;
                                             }),
                   .BtnSmall_Cancel = WhileAlive(this, [this] {
                     // Cancelling puts back both the choice and the disabled button; otherwise the
                     // selector would name a character who is not shown.
                     selectCharaID = oldCharaID;
                     SetButtons(oldCharaID);
                   })});
    return;
  }
  StartTask(ShopCharaChange(), "shop preview");
  oldCharaID = selectCharaID;
}

Task<void> CharaChange::ShopCharaChange() {
  // Taken once at the start, since the selection can move during the waits below; the model,
  // camera flags, item list and voice must all be for the same character.
  const int id = selectCharaID;
  if (getCharacterData && !co_await getCharacterData->GetCharacterDataFromAPI(id)) co_return;
  if (arMode) arMode->ARModeEnd();
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const bool statusSet = modeChange && modeChange->DressUpState() == DressUpModeChange::DressUpMode::status;
  // Entry 0 is the clothes and entries 1 to 5 are head, face1, face2, ear and neck. Without a
  // selectShopItem all six are 0.
  const std::array<int, SelectShopItem::kSlots> set =
      selectShopItem ? selectShopItem->EditedSet() : std::array<int, SelectShopItem::kSlots>{};
  UserStatusManager::Of(engine()).character_clothes = set[0];
  if (menuModelController)
    co_await menuModelController->ChangeModel(MenuModelController::GetModelName(engine(), id, set[0]));
  WearAccessoriesOf(set[1], set[2], set[3], set[4], set[5]);
  // The status and main sets have separate camera flags, so the mode being edited decides which
  // one applies to this character.
  const bool camera = user && CameraFlagOf(statusSet ? user->statusAR_ON : user->mainAR_ON, id);
  if (arMode) camera ? arMode->OnClickARButton() : arMode->ARModeEnd();
  if (user) {
    user->mainAR_Select = CameraFlagOf(user->mainAR_ON, id);
    user->statusAR_Select = CameraFlagOf(user->statusAR_ON, id);
  }
  if (setShopItem) setShopItem->ShopItemListReset(id);
  PlayCharacterVoice(engine(), menuModelController.get(), id,
                     kPreviewVoices[static_cast<std::size_t>(Random::Of(engine()).Range(0, 2))]);
  if (selectShopItem) selectShopItem->Init();
}

void CharaChange::OpenScenerioScene() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!storyShelf || !tables) return;
  // The smaller of the user's character count and 5, so k - 1 stays within scenarioBadge.
  const std::size_t characters = std::min<std::size_t>(UserStatusManager::Of(engine()).id.size(), SELECT_CHARA_MAX);
  for (int k = 1; k <= static_cast<int>(characters); ++k) {
    if (k == selectCharaID) continue;
    const std::string name = tables->CharMaster().GetCharName(k);
    const int level = GetSelectCharacterIntimacyLevel(k - 1);
    for (const StoryShelfPort::Story& story : storyShelf->GetIndividualScenarioList(name)) {
      // The first of three tests a story must pass: the level is reached, the story to read before
      // it is read, and it is itself unread. At level 4 a story that asks for 5 is skipped.
      if (level < storyShelf->GetIndividualQualifyLv(name, story.scenarioId)) continue;
      int before = 0;
      try {
        // std::stoi throws on text without a leading number, such as an empty string, and on one
        // too large for int; such a story is skipped and the search goes on. The value 0 means
        // that nothing has to be read first.
        before = std::stoi(story.readeingStory);
      } catch (const std::exception&) {
        Log::Warning("CharaChange: story {} names \"{}\" to read first", story.scenarioId, story.readeingStory);
        continue;
      }
      if (before != 0 && !storyShelf->GetCheckedFlg(story.readeingStory)) continue;
      if (storyShelf->GetCheckedFlg(story.scenarioId)) continue;
      if (const Ref<GameObject>& badge = scenarioBadge[static_cast<std::size_t>(k - 1)]) badge->SetActive(true);
      // One unread story is enough to light the badge. This method never puts a badge out;
      // choosing the character or deciding in the memory screen does.
      break;
    }
  }
}

Task<void> CharaChange::DecideAtHome() {
  // The choice must be stored on the server before the status is read back. On failure the task
  // stops here, with the dialog still open and charaSelectDisplay untouched.
  if (!co_await SetHomeCharacter()) co_return;
  co_await SetUserStatus();
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->charaSelectDisplay = false;
}

void CharaChange::DecideInMemory() {
  CloseTopDialog(engine());
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->charaSelectDisplay = false;
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (getCharacterData) {
    StartTask(ShowInMemory(selectCharaID), "memory character");
  } else if (menuModelController) {
    // Without the costume records: the companion in its own costume, another in its everyday one.
    const int clothes = selectCharaID == status.character_id ? status.character_clothes : selectCharaID;
    StartTask(menuModelController->ChangeModel(MenuModelController::GetModelName(engine(), selectCharaID, clothes)),
              "memory character");
  }
  // Runs at once, without waiting for the model started above, so the story list can change before
  // the model does.
  if (onMemoryChoice) onMemoryChoice(selectCharaID);
  if (setHeaderState) setHeaderState->IntimacyReset();
  for (const Ref<GameObject>& badge : scenarioBadge)
    if (badge) badge->SetActive(false);
}

Task<void> CharaChange::DecideInProfile() {
  // Without a profile card there is nobody to ask, and the choice counts as decided.
  const bool decided = !_profileTabShare || co_await _profileTabShare->Favor_Char_Change(selectCharaID);
  // Cleared before the result is looked at, so a failed attempt can be repeated.
  deciding_ = false;
  // Without the server's answer the selector stays, for another choice.
  if (!decided) co_return;
  CloseTopDialog(engine());
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->charaSelectDisplay = false;
}

Task<bool> CharaChange::SetHomeCharacter() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  HttpAccess* http = HttpAccess::InScene(engine());
  // Nothing to post when the choice is already the companion, or no way to post it. This still
  // returns true, and SetUserStatus then stops at the same test.
  if (selectCharaID == UserStatusManager::Of(engine()).character_id || !user || !http) {
    CloseTopDialog(engine());
    co_return true;
  }
  HttpAccess::Json request = {{"token", user->AccessToken}, {"userData", {{"character_id", selectCharaID}}}};
  if (!co_await http->Call(Constants::Http::Of(engine()).API_SET_USER_DATA, std::move(request))) co_return false;
  CloseTopDialog(engine());
  co_return true;
}

Task<void> CharaChange::SetUserStatus() {
  UserStatusManager& status = UserStatusManager::Of(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  HttpAccess* http = HttpAccess::InScene(engine());
  // Works only while character_id still holds the former companion: SetHomeCharacter leaves it
  // alone, and ReceiveAPI below brings in the new status.
  if (selectCharaID == status.character_id || !user || !http) co_return;
  const ServerReply<ApiResponseUserStatus> reply =
      co_await http->Call<ApiResponseUserStatus>(Constants::Http::Of(engine()).API_USER_STATUS, {{"token", user->AccessToken}});
  if (!reply) co_return;
  UserStatusManager& s = UserStatusManager::Of(engine());
  s.ReceiveAPI(*reply);
  // The id chooses the model, the greeting and the camera flag slot below, so one outside 1 to 5
  // is replaced by the user's choice before any of them is used.
  if (s.character_id < 1 || s.character_id > SELECT_CHARA_MAX) {
    Log::Error("CharaChange: the status names companion {}; the choice {} stands", s.character_id, selectCharaID);
    s.character_id = selectCharaID;
  }
  const int id = s.character_id;
  if (displayState == DisplayState::home && menuModelController) {
    // Started, not awaited: the camera, background and header below are updated while the model
    // may still be loading. The greeting waits in the callback for the model change.
    StartTask(menuModelController->ChangeModel(
                  MenuModelController::GetModelName(engine(), id, s.character_clothes),
                  WhileAlive(this,
                             [this, id] {
                               if (menuDrag) menuDrag->MenuClose();
                               if (charaCommunication) charaCommunication->SetTalkPlayFlag(true);
                               DataTableManager* tables = DataTableManager::InScene(engine());
                               // The key carries the companion's id: for id 3 it is
                               // tutorial_end_greeting_3.
                               const std::string script =
                                   tables ? tables->HomeVoiceText().VoiceText(fmt::format("tutorial_end_greeting_{}", id))
                                          : std::string();
                               // The talk flag was raised above, so without a talk box it has to
                               // be lowered here, as no talk will end and do it.
                               if (!talkManager) return TalkEnd();
                               StartTask(talkManager->TalkPlay(script, WhileAlive(this, [this] { TalkEnd(); })),
                                         "companion greeting");
                             })),
              "companion model");
  }
  UserInformationRepository* u = RepositoryManager::UserOf(engine());
  // Ids count from 1 and the flag lists from 0. Each list's length is checked before reading, and
  // a character beyond its end counts as camera off.
  const std::size_t slot = static_cast<std::size_t>(id - 1);
  const bool cameraMain = u && slot < u->mainAR_ON.size() && u->mainAR_ON[slot];
  // Ended first in either case, so that the former companion's camera view does not carry over; it
  // is started again only if the new one's flag is on.
  if (arMode) arMode->ARModeEnd();
  if (cameraMain) {
    if (backGround) backGround->SetEnabled(false);
    if (arMode) arMode->OnClickARButton();
  } else if (backGround) {
    backGround->SetEnabled(true);
  }
  if (u) {
    u->mainAR_Select = cameraMain;
    u->statusAR_Select = slot < u->statusAR_ON.size() && u->statusAR_ON[slot];
  }
  // A background number of 0 skips the lookup, and a null sprite leaves the present picture in
  // place.
  if (backGround && backGroundManager && s.character_background != 0)
    if (SpritePtr sprite = backGroundManager->GetSettingSprite(s.character_background))
      backGround->SetSprite(std::move(sprite));
  if (setHeaderState) {
    setHeaderState->IntimacyReset();
    setHeaderState->GetUserLevel();
  }
  if (charaCommunication) charaCommunication->CharaCommunicationInit();
}

// Lowers the flag raised before the greeting. It runs as the talk's callback, or directly when
// there is no talk box.
void CharaChange::TalkEnd() {
  if (charaCommunication) charaCommunication->SetTalkPlayFlag(false);
}

}  // namespace nk
