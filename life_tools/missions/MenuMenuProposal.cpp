/*
 * Prepares the missions screen in steps that build on each other. PrepareAsync fetches the lists
 * and settles the back target and the help, InitializeScreen fills the tabs and sets the badges
 * from those lists, and OnOpen stores the badge state set there. backToCalendar_ carries the route
 * from the preparation to OnBack.
 */
#include "life_tools/missions/MenuMenuProposal.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "foundation/master/TableMasterDailyMissionComponent.h"
#include "foundation/master/TableMasterStandardMissionComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/MissionLists.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/missions/MenuProposalDailyTab.h"
#include "life_tools/missions/MenuProposalHistoryTab.h"
#include "life_tools/missions/MenuProposalTotalTab.h"
#include "platform/core/Log.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

// No menu gives an empty name, which equals none of the names compared below, so the screen then
// takes the ordinary route from home.
std::string MenuName(const Menu* menu) { return menu ? menu->gameObject().name() : std::string(); }

}  // namespace

MenuMenuProposal::MenuMenuProposal()
    : FeatureMenu({.titleKey = kTitleKey,
                   .back = BackTo<HomeMenuManager>(),
                   .helpKey = kTitleKey,
                   .helpPages = kHelpPages,
                   .companion = MovePoint::MenuOutLeft}) {}

Task<void> MenuMenuProposal::PrepareAsync() {
  UserStatusManager& status = UserStatusManager::Of(engine());
  // Cleared before the fetches, so a list that does not come is not replaced on screen by the
  // missions of an earlier opening.
  status.totalMissionData.clear();
  status.dailyMissionData.clear();
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    tables->StandardMission().Load();
    tables->DailyMission().Load();
    tables->HolidayMaster().Load();
  }
  // A failed fetch is only logged: the daily missions are still asked for, and the screen opens
  // with what came.
  if (!co_await FetchMissionList(engine(), MissionList::Standard))
    Log::Warning("MenuProposal: the standard missions did not come");
  if (!co_await FetchMissionList(engine(), MissionList::Daily)) Log::Warning("MenuProposal: the daily missions did not come");
  const MenuManager* menus = MenuManager::InScene(engine());
  firstTransitionMenu = MenuName(menus ? menus->FirstTransitionMenu() : nullptr);
  backToCalendar_ = firstTransitionMenu == "BathTop" || firstTransitionMenu == "StepsMenu";
  MenuChrome& chrome = MutableChrome();
  // Both values are written on every preparation, in both directions; otherwise a visit from the
  // calendar would leave its back target and missing help to a later visit from home.
  chrome.back = backToCalendar_ ? BackTarget{kCalendarMenu, {}} : BackTo<HomeMenuManager>();
  chrome.helpKey = backToCalendar_ ? std::string_view() : kTitleKey;
}

void MenuMenuProposal::InitializeScreen() {
  const MenuManager* menus = MenuManager::InScene(engine());
  beforeMenuName = MenuName(menus ? menus->CurrentMenu() : nullptr);
  if (totalTab) totalTab->SetDataList();
  if (dailyTab) dailyTab->SetDataList();
  // The tab follows the menu just left, while the back target follows the first menu of the
  // excursion. The two can differ: from "BathTop" through some menu other than the calendar, the
  // screen opens on "total" but still goes back to the calendar.
  const bool history = beforeMenuName == kCalendarMenu;
  if (tabGroup) tabGroup->SetTabIndex(history ? "history" : "total");
  if (claimAllButton) claimAllButton->SetActive(!history);
  if (badgeDaily) badgeDaily->SetActive(dailyTab && dailyTab->SomeClaimable());
  if (badgeTotal) badgeTotal->SetActive(totalTab && totalTab->SomeClaimable());
}

void MenuMenuProposal::OnOpen() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user) return;
  if (user->menu_proposal_flag == 0)
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
      dialogs->Open<HelpDialog>({.key = std::string(kTitleKey), .num = kHelpPages});
  // Only the total badge counts here, and its own switch is read, as InitializeScreen set it.
  user->badgeActive = badgeTotal && badgeTotal->activeSelf();
}

void MenuMenuProposal::OnHide() {
  if (totalTab) totalTab->VoicePlayed = false;
  if (dailyTab) dailyTab->VoicePlayed = false;
  if (historyTab) historyTab->VoicePlayed = false;
  // Stops running voices, so none goes on over the next menu.
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopVoiceAll();
}

void MenuMenuProposal::OnBack() {
  if (!backToCalendar_ && dailyTab) dailyTab->CheckDailyClear();
}

}  // namespace nk
