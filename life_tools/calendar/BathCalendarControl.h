// The bath calendar's month loader: get_bath_record.php for a month ("2024-3"), its bath
// records in reply order, then its step counts, each joining the first bath of its date or
// standing alone (the last count of a date wins). Only the latest load counts: a reply that
// comes after another month was asked for, or after the screen left, touches nothing. A reply
// without either list, or with a value that does not read, is not used.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "life_tools/calendar/Calendar.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"

namespace nk {

class BathCalendarControl final : public Component {
 public:
  using Records = std::vector<std::shared_ptr<Calendar>>;

  // Runs once the month's records are in (the screen refreshes its centre page).
  std::function<void()> onLoaded;

  // Starts loading the month; the lists are empty until its reply.
  void InitMonth(int month, int year);
  // Whether a record falls on the date's day (the time of day is ignored).
  bool IsRecord(DateTime date) const;
  // The first record of the date's day; null when none.
  std::shared_ptr<const Calendar> GetRecord(DateTime date) const;
  const std::optional<Records>& records() const { return _bathCalendars; }

  // The records of a reply by the merge rule; none for a reply that is not used.
  static std::optional<Records> ReadRecords(const nlohmann::json& reply);
  // "2024-3".
  static std::string MonthText(int month, int year);

 private:
  Task<void> GetHistoryListFromAPI(int month, int year, std::uint64_t load);

  std::optional<Records> _bathCalendars;
  std::uint64_t load_ = 0;
};

}  // namespace nk
