/*
 * Builds one month page in a single task: the server's mission rows are read into _missionDatas,
 * the day grid is made, and each day cell then gets its stamp and tap handler. A later tap reads
 * the same rows again, without another request, to fill the dialog's list. A failed request still
 * gives a grid, with no missions on it, while a missing calendar ends the task with built left
 * false.
 */
#include "life_tools/missions/SetMenuCalendarDate.h"

#include <fmt/format.h>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "life_tools/calendar/CalendarListControl.h"
#include "life_tools/missions/MenuCalendarDialog.h"
#include "life_tools/missions/MenuProposalMissionList.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/list/RowStack.h"

namespace nk {
namespace {

struct MissionRow {
  std::string mission_name;
  int clear_flg = 0;
  std::string clear_date;
  NK_FIELDS(mission_name, clear_flg, clear_date)
};

}  // namespace

void SetMenuCalendarDate::RemapReferences(const CloneMap& map) { map.Remap(calendar); }

Task<void> SetMenuCalendarDate::MonthMissionAPI() {
  // Emptied before the first early return, so a failed load leaves no rows of an earlier month
  // behind.
  _missionDatas.clear();
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  HttpAccess::Json body = http->TokenBody();
  // The month is not padded: March 2024 is sent as "2024-3".
  body["month"] = fmt::format("{}-{}", _yearInt, _monthInt);
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_MONTH_MISSION, std::move(body));
  if (!reply) co_return;
  // A row without its keys, or that does not read, is left out; the page still gets its days.
  ReadReplyRows<MissionRow>(*reply, "dailyMissionList", "get_month_mission.php", [this](const MissionRow& row) {
    _missionDatas.push_back({row.mission_name, row.clear_flg != 0, ParseDateTime(row.clear_date)});
  });
}

void SetMenuCalendarDate::Build(int month, int year, LunisolarCalendar& lunar) {
  built = false;
  // The task keeps lunar by reference while it waits for the server, so the caller's object must
  // outlive the build.
  StartTask(CreateCalendar(month, year, lunar), "SetMenuCalendarDate.CreateCalendar");
}

Task<void> SetMenuCalendarDate::CreateCalendar(int month, int year, LunisolarCalendar& lunar) {
  _monthClearMission = 0;
  // Both are set before the wait because MonthMissionAPI takes the requested month from them.
  _monthInt = month;
  _yearInt = year;
  co_await MonthMissionAPI();
  // Tested after the wait, since the calendar may have gone in the meantime.
  if (!calendar) co_return;
  calendar->CreateCalendar(month, year, lunar);
  _listCount = calendar->_listCount;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const DateTime now = user ? user->serverNowTime(engine().clock()) : DateTime();
  for (CalendarItemListControl* cell : calendar->DayCells()) {
    const int cleared = ClearedOn(_missionDatas, cell->_dateTime);
    // Counts days, not missions: a day with three cleared missions adds 1.
    if (cleared >= 1) ++_monthClearMission;
    cell->SetMissionStamp(DayStamp(cleared, cell->_dateTime, now));
    cell->onMissionDay = WhileAlive(this, [this](DateTime date) { SetMenuCalendarDialog(date); });
  }
  built = true;
}

void SetMenuCalendarDate::SetMenuCalendarDialog(DateTime date) {
  // The rows of an earlier tap go first, even when this tap then opens nothing; otherwise they
  // would stay in the container beside the new ones.
  ClearStackedRows(m_missionList, missionObjParent.get());
  if (!missionObj || !missionObjParent) return;
  // Points into _missionDatas, so that vector must not change until the rows below are filled.
  std::vector<const MonthMissionData*> day;
  for (const MonthMissionData& m : _missionDatas)
    if (m.clear_date && *m.clear_date == date) day.push_back(&m);
  if (day.empty()) return;
  for (std::size_t i = 0; i < day.size(); ++i) {
    GameObject& row = AddStackedRow(*missionObj, *missionObjParent, i, day.size());
    if (auto* item = row.GetComponent<MenuProposalMissionList>()) {
      if (item->MissionTitleText()) item->MissionTitleText()->SetText(day[i]->mission_name);
      // The flag picks the sprite: index 1 for cleared, 0 for not cleared.
      if (item->ClearImage()) item->ClearImage()->SetSprite(clearSprite[day[i]->clear_flg ? 1 : 0]);
    }
    m_missionList.emplace_back(&row);
  }
  // The rows live in this page's container, not in the dialog's arguments, so the close handler
  // has to clear them. For 5 March the title reads "3/5のメニュー".
  UIDialogManager::OpenInScene<MenuCalendarDialog>(
      engine(), {.TitleText = fmt::format("{}/{}のメニュー", date.Month(), date.Day()),
                 .CloseButton = WhileAlive(this, [this] { ClearStackedRows(m_missionList, missionObjParent.get()); })});
}

}  // namespace nk
