// The daily missions' page ("daily"). Its greeting "_2008" plays once a visit while its mark
// shows. CheckDailyClear marks a finished day of missions (every row claimed; no rows count
// as all claimed) for the companion's next greeting at home.
#pragma once

#include "life_tools/missions/MenuProposalListTab.h"

namespace nk {

class MenuProposalDailyTab final : public MenuProposalListTab {
 public:
  MenuProposalDailyTab() : MenuProposalListTab(MissionList::Daily) {}
  void CheckDailyClear();

 protected:
  void PlayGreeting() override;
};

}  // namespace nk
