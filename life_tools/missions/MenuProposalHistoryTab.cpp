/*
 * Ties the calendar's life to the page's visibility and plays the page's greeting at most once per
 * VoicePlayed reset.
 */
#include "life_tools/missions/MenuProposalHistoryTab.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/missions/MissionHistoryCalendar.h"
#include "life_tools/missions/MissionVoice.h"

namespace nk {

void MenuProposalHistoryTab::OnContentActive() {
  if (calendarManager) calendarManager->CalendarInitialize();
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (user) user->historyActive = true;
  // While this flag is 0 the greeting counts as played without sounding, so coming back to the
  // page stays silent too.
  if (user && user->menu_proposal_flag == 0) {
    VoicePlayed = true;
    return;
  }
  if (VoicePlayed) return;
  VoicePlayed = true;
  PlayMissionVoice(engine(), "_2009");
}

void MenuProposalHistoryTab::OnContentDeactive() {
  if (calendarManager) calendarManager->DestroyCalendar();
}

}  // namespace nk
