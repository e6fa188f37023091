/*
 * Notes in the user data that this page is active, after the base tab's own activation, and picks
 * its greeting voice.
 */
#include "life_tools/missions/MenuProposalTotalTab.h"

#include "foundation/persist/RepositoryManager.h"

namespace nk {

void MenuProposalTotalTab::OnContentActive() {
  MenuProposalListTab::OnContentActive();
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->totalActive = true;
}

void MenuProposalTotalTab::PlayGreeting() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (user && user->menu_proposal_flag == 0) {
    // Counts the greeting as played, so a later call stays silent even if the flag has changed.
    VoicePlayed = true;
    return;
  }
  if (VoicePlayed) return;
  PlayVoice(SomeClaimable() ? "_2007" : "_2006");
}

}  // namespace nk
