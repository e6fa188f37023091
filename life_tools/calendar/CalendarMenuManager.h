// The bath calendar ("CalendarMenu", title "record"): one month at a time, January 2020 to
// December 2049, on three pages (the previous, the shown and the next month) that slide
// in 0.3 s; a month button during a slide does nothing. It opens at the month of the server
// time; only the centre page shows the baths and steps that get_bath_record.php gives for
// its month, and a day's tap opens its record. Its back button returns to the bath top menu
// or the steps screen when the excursion from home began there, else to the missions screen
// it was reached from, else home.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class BathCalendarControl;
class CalendarListControl;
class LunisolarCalendar;

class CalendarMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "CalendarMenu";
  static constexpr std::string_view kTitleKey = "record";
  static constexpr int CALENDAR_FIRST_YEAR = 2020, CALENDAR_FIRST_MONTH = 1, CALENDAR_LAST_YEAR = 2049;
  static constexpr int JANUARY = 1, DECEMBER = 12;
  static constexpr float kSlideSeconds = 0.3f;

  enum class CalendarMoveDir { Left = 0, Right = 1 };

  // The page template (inactive) with its CalendarListControl, and the pages' container.
  Ref<GameObject> m_calendarBase;
  Ref<RectTransform> m_calendarList;
  Ref<BathCalendarControl> m_bathCalendarControl;
  Ref<CalendarListControl> m_bfrCalendar, m_nowCalender, m_aftCalendar;
  Ref<Button> m_bfrButton, m_aftButton;
  Ref<Text> m_monthText, m_yearText;
  int m_monthInt = 0, m_yearInt = 0;
  bool m_isMoveCalendar = false;
  std::string m_beforeMenuName, m_firstTransitionMenu;

  CalendarMenuManager();
  ~CalendarMenuManager() override;

  void OnOpen() override;
  void OnActive() override;
  void OnHide() override;
  void OnBfrBtnClick();
  void OnAftBtnClick();
  // The missions screen, which then opens on its history.
  void OnMissionButton();
  // Hands the loaded records to the centre page's days.
  void InitBathCalendar();
  // The menu the back button leads to now.
  std::string_view BackMenu() const;

 protected:
  Task<void> PrepareAsync() override;

 private:
  Task<void> InitCalandar();
  Task<void> DelayAction(double seconds);
  void MoveCalendar(CalendarMoveDir dir, float duration);
  CalendarListControl* NewPage(float x);
  void Headings();
  void Build(CalendarListControl* page, int month, int year);

  std::unique_ptr<LunisolarCalendar> lunar_;
};

}  // namespace nk
