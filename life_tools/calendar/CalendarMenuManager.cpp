/*
 * Keeps three month pages side by side and slides them, so that a neighbouring month is already
 * there when a button asks for it. PrepareAsync readies the rokuyō calendar and the holiday table;
 * OnOpen settles the back target and starts InitCalandar, which builds the pages over several
 * frames. A month button changes m_monthInt and m_yearInt first, then MoveCalendar passes the
 * pages along and fills the new outer one. Bath records come separately through onLoaded and go to
 * the centre page, and OnHide destroys the pages.
 */
#include "life_tools/calendar/CalendarMenuManager.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/calendar/BathCalendarControl.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "life_tools/calendar/CalendarListControl.h"
#include "platform/core/Log.h"
#include "platform/text/LunisolarCalendar.h"
#include "platform/tween/Ease.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/widgets/AnchorTween.h"

namespace nk {
namespace {

// The resting places of the previous, shown and next page. The step of 1200 has to exceed the 1000
// that page and container are wide, or the edge of a neighbour would show beside the current
// month.
constexpr float kBfrX = -1200, kNowX = 0, kAftX = 1200;

std::string MenuName(const Menu* menu) { return menu ? menu->gameObject().name() : std::string(); }

struct Month {
  int month, year;
};
// Both carry the year: Before(1, 2024) is {12, 2023} and After(12, 2024) is {1, 2025}. Neither
// knows the calendar's limits; hiding the month buttons keeps the user within them.
Month Before(int month, int year) { return month == 1 ? Month{12, year - 1} : Month{month - 1, year}; }
Month After(int month, int year) { return month == 12 ? Month{1, year + 1} : Month{month + 1, year}; }

}  // namespace

CalendarMenuManager::CalendarMenuManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<HomeMenuManager>(), .companion = MovePoint::MenuOutLeft}) {}

CalendarMenuManager::~CalendarMenuManager() = default;

Task<void> CalendarMenuManager::PrepareAsync() {
  if (!lunar_) {
    try {
      lunar_ = std::make_unique<LunisolarCalendar>();
    } catch (const std::exception& e) {
      Log::Error("CalendarMenu: {}; the days show no rokuyō", e.what());
    }
  }
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) co_return;
  tables->HolidayMaster().Load();
  // A missing table is logged and goes no further, so it does not stop the menu's preparation.
  try {
    co_await tables->HolidayMaster().GetCoroutine([](auto&) {});
  } catch (const MasterDataError& e) {
    Log::Error("CalendarMenu: the holiday table is missing: {}", e.what());
  }
}

std::string_view CalendarMenuManager::BackMenu() const {
  // Where the excursion began outranks the menu just left: begun at "BathTop" and reached through
  // "MenuProposal", back leads to "BathTop".
  if (m_firstTransitionMenu == "BathTop") return "BathTop";
  if (m_firstTransitionMenu == "StepsMenu") return "StepsMenu";
  if (m_beforeMenuName == "MenuProposal") return "MenuProposal";
  // Reached another way (the tools drawer): home, rather than a back button that does nothing.
  return MenuManager::kHubMenuName;
}

void CalendarMenuManager::OnOpen() {
  const MenuManager* menus = MenuManager::InScene(engine());
  m_beforeMenuName = MenuName(menus ? menus->CurrentMenu() : nullptr);
  m_firstTransitionMenu = MenuName(menus ? menus->FirstTransitionMenu() : nullptr);
  // BackMenu reads the two names stored above, so they have to be taken first.
  MutableChrome().back = BackTarget{BackMenu(), {}};
  if (SoundManager* sound = SoundManager::InScene(engine()))
    sound->PlayVoice(fmt::format("vo_{:02d}_2038", UserStatusManager::Of(engine()).character_id), 0);
  // Cleared in case the menu was left during a slide, as the month buttons do nothing while it is
  // set.
  m_isMoveCalendar = false;
  StartTask(InitCalandar(), "CalendarMenu.InitCalandar");
}

void CalendarMenuManager::OnActive() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
}

void CalendarMenuManager::Headings() {
  if (m_monthText) m_monthText->SetText(fmt::format("{}月", m_monthInt));
  if (m_yearText) m_yearText->SetText(fmt::format("{}年", m_yearInt));
}

// Gives an active page at x without any days; Build adds those later. Null comes back without a
// template or container, and the callers carry on with an empty reference.
CalendarListControl* CalendarMenuManager::NewPage(float x) {
  if (!m_calendarBase || !m_calendarList) return nullptr;
  GameObject& page = GameObject::Instantiate(*m_calendarBase, &m_calendarList->gameObject());
  page.SetActive(true);
  if (auto* rect = RectTransform::Find(page)) rect->anchoredPosition = {x, 0};
  auto* list = page.GetComponent<CalendarListControl>();
  // Has to be set before CreateCalendar, which asks it for the records already loaded.
  if (list) list->_bathCalendarControl = m_bathCalendarControl;
  return list;
}

void CalendarMenuManager::Build(CalendarListControl* page, int month, int year) {
  if (!page || !lunar_) return;
  page->CreateCalendar(month, year, *lunar_);
}

Task<void> CalendarMenuManager::InitCalandar() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Without user data the calendar opens at January 2020, its first month.
  const DateTime now = user ? user->serverNowTime(engine().clock()) : DateTime(2020, 1, 1, 0, 0, 0);
  m_monthInt = now.Month();
  m_yearInt = now.Year();
  if (m_bfrButton) m_bfrButton->gameObject().SetActive(!(m_yearInt == CALENDAR_FIRST_YEAR && m_monthInt <= CALENDAR_FIRST_MONTH));
  if (m_aftButton) m_aftButton->gameObject().SetActive(!(m_yearInt == CALENDAR_LAST_YEAR && m_monthInt == DECEMBER));
  Headings();
  for (const Ref<CalendarListControl>& page : {m_bfrCalendar, m_nowCalender, m_aftCalendar})
    if (page) page->gameObject().Destroy();
  m_bfrCalendar = NewPage(kBfrX);
  m_nowCalender = NewPage(kNowX);
  m_aftCalendar = NewPage(kAftX);
  // Set before InitMonth is called, so that the reply finds its handler.
  if (m_bathCalendarControl) m_bathCalendarControl->onLoaded = WhileAlive(this, [this] { InitBathCalendar(); });
  // Waiting a frame before each page spreads the cost of copying the cells; the shown month goes
  // first.
  co_await NextFrame();
  Build(m_nowCalender.get(), m_monthInt, m_yearInt);
  if (m_bathCalendarControl) m_bathCalendarControl->InitMonth(m_monthInt, m_yearInt);
  co_await NextFrame();
  // At January 2020 this page holds December 2019, which the hidden previous button keeps out of
  // reach.
  const Month before = Before(m_monthInt, m_yearInt);
  Build(m_bfrCalendar.get(), before.month, before.year);
  co_await NextFrame();
  // Nothing follows December 2049, so the right page repeats that month; the next button is hidden
  // there.
  const bool last = m_yearInt == CALENDAR_LAST_YEAR && m_monthInt == DECEMBER;
  const Month after = last ? Month{m_monthInt, m_yearInt} : After(m_monthInt, m_yearInt);
  Build(m_aftCalendar.get(), after.month, after.year);
}

// Days without a record stay as they were built. The centre page is already the one of the month
// asked for, because InitCalandar and MoveCalendar put it in place before they call InitMonth.
void CalendarMenuManager::InitBathCalendar() {
  if (!m_nowCalender || !m_bathCalendarControl) return;
  for (CalendarItemListControl* cell : m_nowCalender->DayCells())
    if (m_bathCalendarControl->IsRecord(cell->_dateTime))
      cell->SetBathRecord(m_bathCalendarControl->GetRecord(cell->_dateTime));
}

void CalendarMenuManager::OnBfrBtnClick() {
  if (m_isMoveCalendar) return;
  // The fields move on first because MoveCalendar takes them as the month to be shown, not the one
  // being left.
  const Month before = Before(m_monthInt, m_yearInt);
  m_monthInt = before.month;
  m_yearInt = before.year;
  Headings();
  MoveCalendar(CalendarMoveDir::Left, kSlideSeconds);
}

void CalendarMenuManager::OnAftBtnClick() {
  if (m_isMoveCalendar) return;
  const Month after = After(m_monthInt, m_yearInt);
  m_monthInt = after.month;
  m_yearInt = after.year;
  Headings();
  MoveCalendar(CalendarMoveDir::Right, kSlideSeconds);
}

// Unlocks the month buttons by the clock, not by the end of a tween; MoveCalendar gives both the
// same duration, which keeps them in step.
Task<void> CalendarMenuManager::DelayAction(double seconds) {
  co_await Seconds(seconds);
  m_isMoveCalendar = false;
}

void CalendarMenuManager::MoveCalendar(CalendarMoveDir dir, float duration) {
  m_isMoveCalendar = true;
  StartTask(DelayAction(duration), "CalendarMenu.DelayAction");
  const auto slide = [duration](const Ref<CalendarListControl>& page, float x) {
    if (!page) return;
    if (auto* rect = RectTransform::Find(page->gameObject())) MoveAnchored(*rect, {x, 0}, duration).SetEase(Ease::InOutSine);
  };
  // Going left from June, with May, June and July in place: July is destroyed, May slides to the
  // centre, June to the right, and a new page at the left receives April.
  if (dir == CalendarMoveDir::Left) {
    if (m_aftCalendar) m_aftCalendar->gameObject().Destroy();
    CalendarListControl* page = NewPage(kBfrX);
    slide(m_bfrCalendar, kNowX);
    slide(m_nowCalender, kAftX);
    // Passed along from the right end, so that each reference is read before it is overwritten;
    // the slides above still need the old places.
    m_aftCalendar = m_nowCalender;
    m_nowCalender = m_bfrCalendar;
    m_bfrCalendar = page;
    if (m_bathCalendarControl) m_bathCalendarControl->InitMonth(m_monthInt, m_yearInt);
    const Month before = Before(m_monthInt, m_yearInt);
    Build(page, before.month, before.year);
    // Coming back from December 2049 shows the next button again. January needs no change, since
    // it is reached from February, where both buttons already show.
    if (m_monthInt != JANUARY) {
      if (m_bfrButton) m_bfrButton->gameObject().SetActive(true);
      if (m_aftButton) m_aftButton->gameObject().SetActive(true);
    }
  } else {
    if (m_bfrCalendar) m_bfrCalendar->gameObject().Destroy();
    CalendarListControl* page = NewPage(kAftX);
    slide(m_aftCalendar, kNowX);
    slide(m_nowCalender, kBfrX);
    m_bfrCalendar = m_nowCalender;
    m_nowCalender = m_aftCalendar;
    m_aftCalendar = page;
    if (m_bathCalendarControl) m_bathCalendarControl->InitMonth(m_monthInt, m_yearInt);
    if (m_monthInt != DECEMBER) {
      if (m_bfrButton) m_bfrButton->gameObject().SetActive(true);
      if (m_aftButton) m_aftButton->gameObject().SetActive(true);
      Build(page, m_monthInt + 1, m_yearInt);
    } else if (m_yearInt == CALENDAR_LAST_YEAR) {
      // The new right page is left without days, and hiding the button keeps it from being
      // reached.
      if (m_aftButton) m_aftButton->gameObject().SetActive(false);
    } else {
      Build(page, JANUARY, m_yearInt + 1);
    }
  }
  // With CALENDAR_FIRST_MONTH at 1 this is January 2020 alone. It stands after the branches, which
  // can show the button, so that a later first month would still hide it.
  if (m_yearInt == CALENDAR_FIRST_YEAR && m_monthInt <= CALENDAR_FIRST_MONTH && m_bfrButton)
    m_bfrButton->gameObject().SetActive(false);
}

void CalendarMenuManager::OnMissionButton() {
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition("MenuProposal");
}

void CalendarMenuManager::OnHide() {
  // Goes through the members by address, not through copies, so that each is emptied with its page
  // and a later InitBathCalendar or InitCalandar finds null.
  for (Ref<CalendarListControl>* page : {&m_bfrCalendar, &m_nowCalender, &m_aftCalendar}) {
    if (*page) (*page)->gameObject().Destroy();
    *page = nullptr;
  }
  // The month asked for last is not shown any more: its reply, if it comes, is dropped.
  if (m_bathCalendarControl) m_bathCalendarControl->onLoaded = nullptr;
}

}  // namespace nk
