/*
 * Turns a scheduled notification into a JSON object and back, with the two enums stored as words.
 * ToJson writes the same keys that FromJson demands, so a field added to one must be added to the
 * other. FromJson reports each kind of bad record as std::runtime_error.
 */
#include "platform/device/ScheduledNotification.h"

#include <stdexcept>

namespace nk {
namespace {

std::string_view KindName(ScheduledNotification::Kind kind) {
  switch (kind) {
    case ScheduledNotification::Kind::Notification: return "notification";
    case ScheduledNotification::Kind::Alarm: return "alarm";
  }
  // Reached only by a value outside the enum, which is written as the default kind.
  return "notification";
}

std::string_view RepeatName(ScheduledNotification::Repeat repeat) {
  switch (repeat) {
    case ScheduledNotification::Repeat::Once: return "once";
    case ScheduledNotification::Repeat::Weekly: return "weekly";
    case ScheduledNotification::Repeat::Yearly: return "yearly";
  }
  return "once";
}

}  // namespace

nlohmann::json ScheduledNotification::ToJson() const {
  // A list of pairs that each begin with a string becomes a JSON object, not an array.
  return {{"id", id},
          {"text", text},
          {"sound", sound},
          {"kind", KindName(kind)},
          {"repeat", RepeatName(repeat)},
          {"due_unix_micros", dueUnixMicros},
          {"weekdays", weekdays},
          {"month", month},
          {"day", day},
          {"snooze", snooze},
          {"method", method}};
}

ScheduledNotification ScheduledNotification::FromJson(const nlohmann::json& json) {
  try {
    ScheduledNotification n;
    // at() throws for a missing key, and also when json is not an object, so no field silently
    // keeps its default.
    n.id = json.at("id").get<std::string>();
    n.text = json.at("text").get<std::string>();
    n.sound = json.at("sound").get<std::string>();
    const std::string kind = json.at("kind").get<std::string>();
    if (kind == "notification") {
      n.kind = Kind::Notification;
    } else if (kind == "alarm") {
      n.kind = Kind::Alarm;
    } else {
      // This is not a json::exception, so it passes the catch below and keeps its own message.
      throw std::runtime_error("unknown kind");
    }
    const std::string repeat = json.at("repeat").get<std::string>();
    if (repeat == "once") {
      n.repeat = Repeat::Once;
    } else if (repeat == "weekly") {
      n.repeat = Repeat::Weekly;
    } else if (repeat == "yearly") {
      n.repeat = Repeat::Yearly;
    } else {
      throw std::runtime_error("unknown repeat");
    }
    n.dueUnixMicros = json.at("due_unix_micros").get<std::int64_t>();
    // An array with fewer than seven numbers throws, like a field of the wrong type.
    n.weekdays = json.at("weekdays").get<std::array<int, 7>>();
    n.month = json.at("month").get<int>();
    n.day = json.at("day").get<int>();
    n.snooze = json.at("snooze").get<int>();
    n.method = json.at("method").get<std::string>();
    return n;
  } catch (const nlohmann::json::exception&) {
    // The library's message may quote the file; the field list is enough.
    throw std::runtime_error("a scheduled notification lacks a field or has one of the wrong type");
  }
}

}  // namespace nk
