/*
 * Drives the fortune's top screen from two sources: the server's reply decides which button works,
 * and the stored divination_flag decides between the help and the companion's line. PrepareAsync
 * notes whether the home menu is being left, OnOpen starts the request and opens the help while
 * the flag is 0, and OnActive uses that note once to start the talk. The note must therefore be
 * taken before OnActive runs.
 */
#include "life_tools/fortune/DivinationMainMenuManager.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkManager.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {

DivinationMainMenuManager::DivinationMainMenuManager()
    : FeatureMenu({.titleKey = kTitleKey,
                   .back = BackTo<HomeMenuManager>(),
                   .helpKey = "divination",
                   .helpPages = 1,
                   .companion = MovePoint::MenuOutLeft}) {}

std::string DivinationMainMenuManager::TalkKey(int characterId) {
  // The 0 is a literal, not padding: id 3 gives "divination_top_1_03" and id 12 gives
  // "divination_top_1_012".
  return fmt::format("{0}_0{1}", "divination_top_1", characterId);
}

// While this screen loads, the current menu is still the one being left.
Task<void> DivinationMainMenuManager::PrepareAsync() {
  const MenuManager* menus = MenuManager::InScene(engine());
  const Menu* current = menus ? menus->CurrentMenu() : nullptr;
  _isTransitionHomeMenu = current && current->gameObject().name() == HomeMenuManager::kMenuName;
  co_return;
}

void DivinationMainMenuManager::OnOpen() {
  // Runs as its own task, so the help below does not wait for the server.
  StartTask(GetIsDivination(), "DivinationMainMenuManager.GetIsDivination");
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || user->divination_flag != 0) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open<HelpDialog>({.key = "divination", .num = 1});
}

Task<void> DivinationMainMenuManager::GetIsDivination() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_GET_IS_DIVINATION, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // Each early end leaves the buttons as they were; they are built disabled, so on a first opening
  // neither works until an answer was read.
  if (!reply) co_return;
  std::string drawn;
  try {
    ReadReplyField(*reply, "divination", drawn);
  } catch (const ReplyDecodeError& e) {
    Log::Error("get_is_divination.php: {}", e.what());
    co_return;
  }
  ShowDrawn(drawn);
}

void DivinationMainMenuManager::ShowDrawn(const std::string& divination) {
  _divination = divination;
  const bool notDrawn = divination == "0";
  if (_divinationButton) _divinationButton->SetInteractable(notDrawn);
  if (_resultButton) _resultButton->SetInteractable(!notDrawn);
}

void DivinationMainMenuManager::OnActive() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  user->isPushButton.Arm();
  if (user->divination_flag == 0 || !_isTransitionHomeMenu) return;
  // Cleared before the lookups, so a second activation without a new PrepareAsync stays silent
  // even when the talk or the tables were missing this time.
  _isTransitionHomeMenu = false;
  // Inactive objects are searched too, since the talk's object may be switched off while nobody
  // speaks.
  auto* talk = gameObject().scene().FindObjectOfType<AdvTalkManager>(Inactive::Include);
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!talk || !tables) return;
  const std::string text = tables->HomeVoiceText().VoiceText(TalkKey(UserStatusManager::Of(engine()).character_id));
  if (!text.empty()) talk->Func_Colutin(text, {});
}

}  // namespace nk
