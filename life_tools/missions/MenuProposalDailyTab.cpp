/*
 * Gates the daily greeting on the badge and records a fully claimed day in the user repository.
 */
#include "life_tools/missions/MenuProposalDailyTab.h"

#include <algorithm>

#include "foundation/persist/RepositoryManager.h"

namespace nk {

void MenuProposalDailyTab::PlayGreeting() {
  // A hidden badge leaves VoicePlayed false, so a later showing can still greet.
  if (VoicePlayed || !badge || !badge->activeSelf()) return;
  PlayVoice("_2008");
}

void MenuProposalDailyTab::CheckDailyClear() {
  const bool allClaimed = std::ranges::all_of(Rows(), [](const Row& row) { return !row || row->clearFlag != 0; });
  if (!allClaimed) return;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->dailyClear = true;
}

}  // namespace nk
