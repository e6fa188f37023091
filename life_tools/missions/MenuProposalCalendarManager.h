// The mission history calendar on the missions screen's history page: three pages (the
// previous, the shown and the next month) that slide in 0.3 s, January 2020 to December
// 2049, each loading its own month's missions once as it is built; the month stamp grades
// the centre month by its days with a cleared mission. Built afresh at the month of the
// server time each time the page is shown, removed when it is left.
#pragma once

#include <array>
#include <memory>

#include "life_tools/missions/MissionHistoryCalendar.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"

namespace nk {

class LunisolarCalendar;
class SetMenuCalendarDate;

class MenuProposalCalendarManager final : public MissionHistoryCalendar {
 public:
  static constexpr int kFirstYear = 2020, kFirstMonth = 1, kLastYear = 2049;
  static constexpr float kSlideSeconds = 0.3f;
  enum class CalendarMoveDir { Left = 0, Right = 1 };

  // The page template (inactive: a CalendarListControl and a SetMenuCalendarDate) and the
  // pages' container.
  Ref<GameObject> m_calendar;
  Ref<RectTransform> m_calendarList;
  Ref<SetMenuCalendarDate> m_bfrCalendar, m_nowCalendar, m_aftCalendar;
  Ref<Button> m_bfrButton, m_aftButton;
  Ref<Text> m_monthText, m_yearText;
  Ref<Image> m_monthStamp;
  std::array<SpritePtr, 3> m_monthStampSprites;
  int m_monthInt = 0, m_yearInt = 0;
  bool m_isMoveCalendar = false;

  MenuProposalCalendarManager();
  ~MenuProposalCalendarManager() override;

  void CalendarInitialize() override;
  void DestroyCalendar() override;
  void OnBeforeButtonClick();
  void OnAfterButtonClick();
  void SetMonthMissionStamp(DateTime firstOfMonth, int days, int clearCount);

 protected:
  // A calendar asked for while its screen was still hidden is built as it shows.
  void OnEnable() override;

 private:
  Task<void> CreateCalendar();
  Task<void> InitializeNextFrame();
  Task<void> MoveCalendar(CalendarMoveDir dir, float duration);
  Task<void> DelayAction(double seconds);
  SetMenuCalendarDate* NewPage(float x);
  void Headings();
  DateTime Now() const;

  std::unique_ptr<LunisolarCalendar> lunar_;
  bool pending_ = false;
};

}  // namespace nk
