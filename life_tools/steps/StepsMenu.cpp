/*
 * Runs the pedometer screen through the hooks of FeatureMenu: InitializeScreen records the
 * authorization and starts the counting, OnOpen offers the help, and OnActive reports the opening
 * and greets the user. The user's pedometer_flag keeps help and greeting apart: at 0 the help
 * opens and no greeting plays, and at other values the help stays closed and the greeting may
 * play. The server's reply to the report feeds the header's count-up.
 */
#include "life_tools/steps/StepsMenu.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/steps/StepsController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkManager.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/RewardCountUp.h"
#include "ui/header/RewardTotals.h"
#include "ui/menu/MenuManager.h"

namespace nk {

StepsMenu::StepsMenu()
    : FeatureMenu({.titleKey = kTitleKey,
                   .back = BackTo<HomeMenuManager>(),
                   .helpKey = kTitleKey,
                   .helpPages = 1,
                   .companion = MovePoint::Home}) {}

// The "0" is a fixed character, not padding: n 2 with id 3 gives "steps_top_2_03", while id 12
// would give "steps_top_2_012".
std::string StepsMenu::GreetingKey(int n, int characterId) { return fmt::format("steps_top_{}_0{}", n, characterId); }

void StepsMenu::InitializeScreen() {
  gameObject().SetActive(true);
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    // OnActive greets only while this flag is set. The date beside it is server time, not the
    // device's own.
    repositories->optionRepository.stepAuthorizationFlg = true;
    repositories->optionRepository.stepAuthorizationDate =
        repositories->userInformationRepository.serverNowTime(engine().clock());
  }
  if (_stepCounterObj) _stepCounterObj->SetActive(true);
  if (_unstepCounterObj) _unstepCounterObj->SetActive(false);
  // Registers the controller and accounts the total known so far, so the card can show a count at
  // once.
  if (_stepsController) _stepsController->GetCounter();
  if (android_Notice) android_Notice->SetActive(true);
}

void StepsMenu::OnOpen() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Without user data no help opens, as the first visit cannot be told from later ones.
  if (!user || user->pedometer_flag != 0) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open<HelpDialog>({.key = std::string(kTitleKey), .num = 1});
}

void StepsMenu::OnActive() {
  // Started before the checks below, so an opening is reported even when no greeting follows.
  StartTask(OpenReport(), "StepsMenu.OpenReport");
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories || !repositories->optionRepository.stepAuthorizationFlg ||
      repositories->userInformationRepository.pedometer_flag == 0)
    return;
  DataTableManager* tables = DataTableManager::InScene(engine());
  // Includes inactive objects, so the talk manager is found even while its object is switched off.
  auto* talk = gameObject().scene().FindObjectOfType<AdvTalkManager>(Inactive::Include);
  if (!tables || !talk) return;
  const std::string key = GreetingKey(Random::Of(engine()).Range(1, 3), UserStatusManager::Of(engine()).character_id);
  const std::string script = tables->HomeVoiceText().VoiceText(key);
  // An empty text means there is no line to speak for this key; the key is logged and the talk is
  // not started.
  if (script.empty()) {
    Log::Warning("StepsMenu: no greeting \"{}\"", key);
    return;
  }
  talk->Func_Colutin(script, {});
}

Task<void> StepsMenu::OpenReport() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  // The reply handler is bound to this menu's life, so gains that arrive after it has gone are not
  // counted up. A failed request is logged and changes nothing in the header.
  co_await http->PostCoroutine(
      Constants::Http::Of(engine()).API_SET_OPEN_PEDOMETER, http->TokenBody(),
      WhileAlive(this,
                 [this](const nlohmann::json& reply) {
                   // The third argument names this screen as the reader of the field.
                   const RewardTotals totals{ReplyNumber<int>(reply, "exp", "StepsMenu"),
                                             ReplyNumber<int>(reply, "coin", "StepsMenu"),
                                             ReplyNumber<int>(reply, "intimacy", "StepsMenu")};
                   CountUpReward(engine(), headerState.get(), totals);
                 }),
      [](std::int64_t code) { Log::Info("error code:{}", code); });
}

void StepsMenu::OnClickCalender() {
  // The target is given by its menu name, which must match the name the calendar's menu is
  // registered under.
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(kCalendarMenu);
}

}  // namespace nk
