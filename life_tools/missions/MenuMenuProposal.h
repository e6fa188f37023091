// The missions screen ("MenuProposal"): the standard missions ("total"), the daily missions
// ("daily") and the history of daily missions ("history") as tabs, under the title
// "calmora_program". Each opening fetches both lists afresh. Reached from the bath calendar
// (an excursion that began at the bath or the steps screen) it opens on the history and its
// back button returns to the calendar; otherwise it opens on the standard missions, offers
// its help, and its back button marks a finished day of daily missions on the way home.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UITabGroup.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class MenuModelController;
class MenuProposalDailyTab;
class MenuProposalHistoryTab;
class MenuProposalTotalTab;

class MenuMenuProposal final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "MenuProposal";
  static constexpr std::string_view kTitleKey = "calmora_program";
  static constexpr int kHelpPages = 2;
  // The bath calendar, which the history is reached from.
  static constexpr std::string_view kCalendarMenu = "CalendarMenu";

  Ref<UITabGroup> tabGroup;
  Ref<GameObject> badgeDaily, badgeTotal;
  // The claim-all button of the two list pages.
  Ref<GameObject> claimAllButton;
  Ref<MenuProposalTotalTab> totalTab;
  Ref<MenuProposalDailyTab> dailyTab;
  Ref<MenuProposalHistoryTab> historyTab;
  std::string beforeMenuName;
  std::string firstTransitionMenu;

  MenuMenuProposal();

  void OnOpen() override;
  void OnHide() override;

 protected:
  Task<void> PrepareAsync() override;
  void InitializeScreen() override;
  void OnBack() override;

 private:
  bool backToCalendar_ = false;
};

}  // namespace nk
