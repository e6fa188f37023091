// The missions screen's history page ("history"): the calendar of past daily missions,
// built afresh each time the page is shown and removed when it is left. Its greeting
// "_2009" follows the standard page's rule (none on the first visit).
#pragma once

#include "platform/core/Ref.h"
#include "ui/list/UITabContent.h"

namespace nk {

class MissionHistoryCalendar;

class MenuProposalHistoryTab final : public UITabContent {
 public:
  Ref<MissionHistoryCalendar> calendarManager;
  bool VoicePlayed = false;

  void OnContentActive() override;
  void OnContentDeactive() override;
};

}  // namespace nk
