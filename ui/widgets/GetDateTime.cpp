/*
 * Keeps three optional labels on the server's date, weekday and time, formatting them once at
 * start and again on every update.
 */
#include "ui/widgets/GetDateTime.h"

#include <array>

#include <fmt/format.h>

#include "foundation/persist/RepositoryManager.h"
#include "platform/rx/Rx.h"

namespace nk {

std::string GetDateTime::DayText(DateTime now) { return fmt::format("{}/{:02}/{:02}", now.Year(), now.Month(), now.Day()); }

std::string GetDateTime::DayOfWeekText(DateTime now) {
  // Indexed by the weekday's number, so the order must run from Sunday at 0 to Saturday at 6.
  static constexpr std::array<const char*, 7> kDays = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
  return kDays[static_cast<std::size_t>(now.DayOfWeekValue())];
}

std::string GetDateTime::TimeText(DateTime now) { return fmt::format("{:02}:{:02}", now.Hour(), now.Minute()); }

void GetDateTime::Start() {
  Refresh();
  Rx::AddTo(Rx::EveryUpdate(engine()).Subscribe(WhileAlive(this, [this](std::int64_t) { Refresh(); })), *this);
}

void GetDateTime::Refresh() {
  // Read once, so that the three labels agree even at midnight.
  const DateTime now = RepositoryManager::ServerNow(engine());
  if (dayText) dayText->SetText(DayText(now));
  if (dayofweekText) dayofweekText->SetText(DayOfWeekText(now));
  if (timeText) timeText->SetText(TimeText(now));
}

}  // namespace nk
