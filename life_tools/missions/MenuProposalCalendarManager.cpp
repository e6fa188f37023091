/*
 * Shows the mission history as three month pages side by side, the shown month between its
 * neighbours, and moves them by one month per arrow press. CalendarInitialize starts from the
 * server's current month and CreateCalendar builds the pages; MoveCalendar then drops the page at
 * one end, shifts the other two and builds a new one at the free end. m_monthInt and m_yearInt
 * hold the shown month and change before the slide starts. m_isMoveCalendar keeps further presses
 * out while the pages slide.
 */
#include "life_tools/missions/MenuProposalCalendarManager.h"

#include <fmt/format.h>

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/calendar/MonthGrid.h"
#include "life_tools/missions/MissionStamps.h"
#include "life_tools/missions/SetMenuCalendarDate.h"
#include "platform/core/Log.h"
#include "platform/text/LunisolarCalendar.h"
#include "platform/tween/Ease.h"
#include "ui/widgets/AnchorTween.h"

namespace nk {
namespace {

// Builds the page and waits until it is built, or gone.
Task<void> BuildPage(Ref<SetMenuCalendarDate> page, int month, int year, LunisolarCalendar& lunar) {
  if (!page) co_return;
  page->Build(month, year, lunar);
  // The wait also ends when the page is destroyed; without that, a page dropped during its build
  // would keep this task waiting forever.
  co_await Until([page] { return !page || page->built; });
}

// Pages lie 1200 units apart, and a slide moves each by exactly one such step.
constexpr float kBfrX = -1200, kNowX = 0, kAftX = 1200;

struct Month {
  int month, year;
};
// The year turns with the month: before January 2024 comes December 2023, and after December 2023
// comes January 2024.
Month Before(int month, int year) { return month == 1 ? Month{12, year - 1} : Month{month - 1, year}; }
Month After(int month, int year) { return month == 12 ? Month{1, year + 1} : Month{month + 1, year}; }

}  // namespace

MenuProposalCalendarManager::MenuProposalCalendarManager() = default;
MenuProposalCalendarManager::~MenuProposalCalendarManager() = default;

DateTime MenuProposalCalendarManager::Now() const {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Without a stored user a fixed date stands in, so the calendar can still be built.
  return user ? user->serverNowTime(engine().clock()) : DateTime(2020, 1, 1, 0, 0, 0);
}

void MenuProposalCalendarManager::Headings() {
  if (m_monthText) m_monthText->SetText(fmt::format("{}月", m_monthInt));
  if (m_yearText) m_yearText->SetText(fmt::format("{}年", m_yearInt));
}

SetMenuCalendarDate* MenuProposalCalendarManager::NewPage(float x) {
  if (!m_calendar || !m_calendarList) return nullptr;
  GameObject& page = GameObject::Instantiate(*m_calendar, &m_calendarList->gameObject());
  // A copy takes over the template's active state, so it is switched on here in case the template
  // is kept inactive.
  page.SetActive(true);
  if (auto* rect = RectTransform::Find(page)) rect->anchoredPosition = {x, 0};
  return page.GetComponent<SetMenuCalendarDate>();
}

void MenuProposalCalendarManager::OnEnable() {
  if (!pending_) return;
  // Cleared before the task starts, so enabling the object again does not start a second
  // initialization for the same request.
  pending_ = false;
  StartTask(InitializeNextFrame(), "MenuProposalCalendar.Initialize");
}

// The pages' objects count as live once the whole screen is.
Task<void> MenuProposalCalendarManager::InitializeNextFrame() {
  co_await NextFrame();
  CalendarInitialize();
}

void MenuProposalCalendarManager::CalendarInitialize() {
  if (!gameObject().activeInHierarchy()) {
    // An inactive screen is not built now; OnEnable picks the request up and runs this again one
    // frame later.
    pending_ = true;
    return;
  }
  // Made once and kept for later initializations. If making it throws, lunar_ stays null and both
  // arrow handlers return at once.
  if (!lunar_) {
    try {
      lunar_ = std::make_unique<LunisolarCalendar>();
    } catch (const std::exception& e) {
      Log::Error("MenuProposal history: {}", e.what());
      return;
    }
  }
  const DateTime now = Now();
  m_monthInt = now.Month();
  m_yearInt = now.Year();
  m_isMoveCalendar = false;
  if (m_bfrButton) m_bfrButton->gameObject().SetActive(!(m_yearInt == kFirstYear && m_monthInt <= kFirstMonth));
  if (m_aftButton) m_aftButton->gameObject().SetActive(!(m_yearInt == kLastYear && m_monthInt == 12));
  StartTask(CreateCalendar(), "MenuProposalCalendar.Create");
}

Task<void> MenuProposalCalendarManager::CreateCalendar() {
  Headings();
  DestroyCalendar();
  m_bfrCalendar = NewPage(kBfrX);
  m_nowCalendar = NewPage(kNowX);
  m_aftCalendar = NewPage(kAftX);
  if (!m_nowCalendar || !m_bfrCalendar || !m_aftCalendar) co_return;
  // A copy, so that the months below are all derived from the same start even if the members
  // change during the awaits.
  const Month shown{m_monthInt, m_yearInt};
  // The visible page is built before its neighbours, so the user does not wait for months that lie
  // off screen.
  co_await BuildPage(m_nowCalendar, shown.month, shown.year, *lunar_);
  // The page may be gone after the await, so it is checked again. Its count of cleared missions is
  // read only now that the build is over.
  if (m_nowCalendar)
    SetMonthMissionStamp(DateTime(shown.year, shown.month, 1, 0, 0, 0), DaysOfMonth(shown.year, shown.month),
                         m_nowCalendar->_monthClearMission);
  const Month before = Before(shown.month, shown.year);
  co_await BuildPage(m_bfrCalendar, before.month, before.year, *lunar_);
  const bool last = shown.year == kLastYear && shown.month == 12;
  // The last month has no successor in range, so the next page repeats the shown month instead of
  // being built for January after kLastYear.
  const Month after = last ? shown : After(shown.month, shown.year);
  co_await BuildPage(m_aftCalendar, after.month, after.year, *lunar_);
}

void MenuProposalCalendarManager::DestroyCalendar() {
  // Also cancels a request still waiting for OnEnable, so a calendar taken down before it was
  // shown does not come back by itself.
  pending_ = false;
  for (Ref<SetMenuCalendarDate>* page : {&m_bfrCalendar, &m_nowCalendar, &m_aftCalendar}) {
    if (*page) (*page)->gameObject().Destroy();
    *page = nullptr;
  }
}

void MenuProposalCalendarManager::SetMonthMissionStamp(DateTime firstOfMonth, int days, int clearCount) {
  if (!m_monthStamp) return;
  const int picture = MonthStampPicture(firstOfMonth, days, clearCount, Now());
  // A negative picture means no stamp for this month; otherwise the value is the index into the
  // stamp sprites.
  m_monthStamp->gameObject().SetActive(picture >= 0);
  if (picture >= 0) m_monthStamp->SetSprite(m_monthStampSprites[static_cast<std::size_t>(picture)]);
}

void MenuProposalCalendarManager::OnBeforeButtonClick() {
  if (m_isMoveCalendar || !lunar_) return;
  const Month before = Before(m_monthInt, m_yearInt);
  // The members change before MoveCalendar starts, because it takes them as the month to arrive
  // at. From March, February is set here, and the move then builds January as the new page.
  m_monthInt = before.month;
  m_yearInt = before.year;
  Headings();
  StartTask(MoveCalendar(CalendarMoveDir::Left, kSlideSeconds), "MenuProposalCalendar.Move");
}

void MenuProposalCalendarManager::OnAfterButtonClick() {
  if (m_isMoveCalendar || !lunar_) return;
  const Month after = After(m_monthInt, m_yearInt);
  m_monthInt = after.month;
  m_yearInt = after.year;
  Headings();
  StartTask(MoveCalendar(CalendarMoveDir::Right, kSlideSeconds), "MenuProposalCalendar.Move");
}

Task<void> MenuProposalCalendarManager::DelayAction(double seconds) {
  co_await Seconds(seconds);
  // The arrows are freed after the slide's time, whether or not the new page has finished
  // building.
  m_isMoveCalendar = false;
}

Task<void> MenuProposalCalendarManager::MoveCalendar(CalendarMoveDir dir, float duration) {
  m_isMoveCalendar = true;
  StartTask(DelayAction(duration), "MenuProposalCalendar.Delay");
  const auto slide = [duration](const Ref<SetMenuCalendarDate>& page, float x) {
    if (!page) return;
    if (auto* rect = RectTransform::Find(page->gameObject())) MoveAnchored(*rect, {x, 0}, duration).SetEase(Ease::InOutSine);
  };
  const Month shown{m_monthInt, m_yearInt};
  // Example for April, coming from March: February is destroyed, March slides to -1200, April to
  // 0, and a new page at 1200 is built for May. The refs shift from left to right, each read
  // before it is overwritten, and before the await, so a later press finds the pages in their new
  // roles.
  if (dir == CalendarMoveDir::Right) {
    if (m_bfrCalendar) m_bfrCalendar->gameObject().Destroy();
    SetMenuCalendarDate* page = NewPage(kAftX);
    slide(m_aftCalendar, kNowX);
    slide(m_nowCalendar, kBfrX);
    m_bfrCalendar = m_nowCalendar;
    m_nowCalendar = m_aftCalendar;
    m_aftCalendar = page;
    // There is no month after this one, so the new page stays unbuilt and the next arrow is
    // hidden.
    if (shown.month == 12 && shown.year == kLastYear) {
      if (m_aftButton) m_aftButton->gameObject().SetActive(false);
    } else if (page) {
      const Month after = After(shown.month, shown.year);
      co_await BuildPage(page, after.month, after.year, *lunar_);
      if (shown.month != 12) {
        if (m_bfrButton) m_bfrButton->gameObject().SetActive(true);
        if (m_aftButton) m_aftButton->gameObject().SetActive(true);
      }
    }
  } else {
    // The mirror case: for February, coming from March, April is destroyed and January is built at
    // -1200. Here the refs must shift from the right end, or the shown page would be lost.
    if (m_aftCalendar) m_aftCalendar->gameObject().Destroy();
    SetMenuCalendarDate* page = NewPage(kBfrX);
    slide(m_bfrCalendar, kNowX);
    slide(m_nowCalendar, kAftX);
    m_aftCalendar = m_nowCalendar;
    m_nowCalendar = m_bfrCalendar;
    m_bfrCalendar = page;
    if (page) {
      const Month before = Before(shown.month, shown.year);
      co_await BuildPage(page, before.month, before.year, *lunar_);
      if (shown.month != 1) {
        if (m_bfrButton) m_bfrButton->gameObject().SetActive(true);
        if (m_aftButton) m_aftButton->gameObject().SetActive(true);
      }
    }
  }
  // Must come after the branches: the one above may just have switched the back arrow on, and at
  // the first month it has to end up hidden.
  if (shown.year == kFirstYear && shown.month <= kFirstMonth && m_bfrButton) m_bfrButton->gameObject().SetActive(false);
  // Year, month and count come from the page itself, not from the members, so the three belong
  // together even if another press has moved on during the await.
  if (m_nowCalendar && m_nowCalendar->built)
    SetMonthMissionStamp(DateTime(m_nowCalendar->_yearInt, m_nowCalendar->_monthInt, 1, 0, 0, 0),
                         DaysOfMonth(m_nowCalendar->_yearInt, m_nowCalendar->_monthInt), m_nowCalendar->_monthClearMission);
}

}  // namespace nk
