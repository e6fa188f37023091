// One notification or alarm the desktop plug-in holds: what to show, when it next falls
// due (wall clock), and how it repeats. Stored in the schedule file by these field names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace nk {

struct ScheduledNotification {
  enum class Kind { Notification, Alarm };
  enum class Repeat { Once, Weekly, Yearly };

  std::string id;
  std::string text;
  std::string sound;
  Kind kind = Kind::Notification;
  Repeat repeat = Repeat::Once;
  // Unix microseconds (UTC).
  std::int64_t dueUnixMicros = 0;
  // Weekly: the flagged weekdays, Sunday first.
  std::array<int, 7> weekdays{};
  // Yearly: the date it comes back on (a 29 February waits for a leap year).
  int month = 0;
  int day = 0;
  int snooze = 0;
  // The plug-in method that scheduled it.
  std::string method;

  nlohmann::json ToJson() const;
  // Throws std::runtime_error for a record that is not one.
  static ScheduledNotification FromJson(const nlohmann::json& json);
};

}  // namespace nk
