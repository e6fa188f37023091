// A page of the mission history: its month's daily missions (get_month_mission.php, loaded
// once as the page is built, waiting across the server client's retries), then the month
// grid (CalendarListControl on the same object) with each day's stamp; a tap on a day lists
// its missions in "MenuCalendarDialog", cleared or not (nothing opens for a day without
// any). A page's reply that comes after the page went touches nothing.
#pragma once

#include <array>
#include <vector>

#include "life_tools/missions/MissionStamps.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class CalendarListControl;
class LunisolarCalendar;

class SetMenuCalendarDate final : public Cloneable<SetMenuCalendarDate> {
 public:
  Ref<CalendarListControl> calendar;
  // The dialog's row template (a MenuProposalMissionList) and the rows' container.
  Ref<GameObject> missionObj;
  Ref<RectTransform> missionObjParent;
  // Not cleared, cleared.
  std::array<SpritePtr, 2> clearSprite;
  std::vector<Ref<GameObject>> m_missionList;
  std::vector<MonthMissionData> _missionDatas;
  int _monthInt = 0, _yearInt = 0, _listCount = 0;
  // The days of the month with at least one cleared mission.
  int _monthClearMission = 0;
  bool built = false;

  // Starts building the page as a task of its own; built once it is done.
  void Build(int month, int year, LunisolarCalendar& lunar);
  void SetMenuCalendarDialog(DateTime date);

  void RemapReferences(const CloneMap& map) override;

 private:
  Task<void> CreateCalendar(int month, int year, LunisolarCalendar& lunar);
  Task<void> MonthMissionAPI();
};

}  // namespace nk
