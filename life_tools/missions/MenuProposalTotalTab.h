// The standard missions' page ("total"). Its greeting: none on the first visit (the help's
// greeting follows), else once a visit "_2007" while some mission is claimable, "_2006" when
// none is.
#pragma once

#include "life_tools/missions/MenuProposalListTab.h"

namespace nk {

class MenuProposalTotalTab final : public MenuProposalListTab {
 public:
  MenuProposalTotalTab() : MenuProposalListTab(MissionList::Standard) {}
  void OnContentActive() override;

 protected:
  void PlayGreeting() override;
};

}  // namespace nk
