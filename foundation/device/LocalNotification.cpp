/*
 * Translates each notification request into a static call on the plug-in's Java class. The public
 * methods only arrange their arguments into a list of JavaValue; Call adds the class name and
 * hands the whole to the engine's NotificationBridge. Order and type in each list are the contract
 * with the Java side, and they often differ from the order of the C++ parameters, so check the
 * list and not the signature when changing one. No schedule is remembered here, so a caller that
 * wants to cancel must supply the id and text again.
 */
#include "foundation/device/LocalNotification.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/NotificationBridge.h"

namespace nk {
namespace {

// A span of exactly zero counts as not negative and gives true.
JavaValue Flag(SpanSign sign) { return sign == SpanSign::NotNegative; }

// Position alone tells the days apart, Sunday at index 0 to Saturday at index 6. The numbers go
// through as given, without being reduced to 0 or 1.
JavaValue Weekdays(int sunday, int monday, int tuesday, int wednesday, int thursday, int friday, int saturday) {
  return std::vector<std::int32_t>{sunday, monday, tuesday, wednesday, thursday, friday, saturday};
}

}  // namespace

// The views are copied into strings, so the JavaCall owns its text and does not depend on the
// constants or the caller.
void LocalNotification::Call(std::string_view method, std::vector<JavaValue> args) {
  NotificationBridge::Of(engine_).CallStatic(JavaCall{std::string(CLASS_NAME), std::string(method), std::move(args)});
}

void LocalNotification::SetLocalNotification_OnePush(const std::string& id, int time, const std::string& body,
                                                     const std::string& soundfile) {
  // The time is cast so that it is boxed as a Java double; a bare int would be boxed as an int.
  // The body also moves ahead of it.
  Call(SEND_NOTIFICATION, {id, body, static_cast<double>(time), soundfile});
}

void LocalNotification::SetLocalNotification_RepetPush(const std::string&, int, const std::string&,
                                                       const std::string&) {}

void LocalNotification::SetLocalNotification_DateOnePush(const std::string& id, int month, int day, int hour,
                                                         int minute, const std::string& body,
                                                         const std::string& soundfile) {
  // The body goes second, before the date, though it comes after the date in the parameters. No
  // year is passed, and the date is not checked here.
  Call(SET_CALENDER, {id, body, month, day, hour, minute, soundfile});
}

void LocalNotification::SetLocalNotification_DateRepetPush(const std::string& id, int month, int day, int hour,
                                                           int minute, const std::string& body,
                                                           const std::string& soundfile) {
  // The list is the same as for the single date; the Java method's name alone makes it repeat.
  Call(SET_CALENDER_REPEAT, {id, body, month, day, hour, minute, soundfile});
}

void LocalNotification::SetLocalNotificationAlarm_OnePush(const std::string& id, int hour, int minute,
                                                          const std::string& body, const std::string& soundfile,
                                                          int snooze) {
  // Hour and minute are a time of day here, whereas the server variants pass the span left until
  // the ring.
  Call(SET_ALARM, {id, body, hour, minute, soundfile, snooze});
}

void LocalNotification::SetLocalNotificationAlarm_RepetPush(const std::string& id, int sunday, int monday,
                                                            int tuesday, int wednesday, int thursday, int friday,
                                                            int saturday, int hour, int minute,
                                                            const std::string& body, const std::string& soundfile,
                                                            int snooze) {
  // The seven day parameters shrink to one array in second place, which pushes the body to third.
  Call(SET_ALARM_REPEAT,
       {id, Weekdays(sunday, monday, tuesday, wednesday, thursday, friday, saturday), body, hour, minute, soundfile,
        snooze});
}

void LocalNotification::SetLocalNotificationAlarm_OnePush_Server(const std::string& id, SpanSign isPlus, int hour,
                                                                 int minute, int second, const std::string& body,
                                                                 const std::string& soundfile, int snooze) {
  // The sign travels as its own boolean between the body and the span. An alarm due in 1 hour 30
  // minutes is sent as true, 1, 30, 0.
  Call(SET_ALARM_SERVER, {id, body, Flag(isPlus), hour, minute, second, soundfile, snooze});
}

void LocalNotification::SetLocalNotification_AlarmRepeat_Server(const std::string& id, int sunday, int monday,
                                                                int tuesday, int wednesday, int thursday, int friday,
                                                                int saturday, SpanSign isPush, int todayWeek,
                                                                int hour, int minute, int second,
                                                                const std::string& body,
                                                                const std::string& soundfile, int snoozeInterval) {
  // The longest list: after the days and the body come the sign, today's weekday and then the
  // span. todayWeek counts from 1 for Sunday, while the array's index for Sunday is 0.
  Call(SET_ALARMREPEAT_SERVER,
       {id, Weekdays(sunday, monday, tuesday, wednesday, thursday, friday, saturday), body, Flag(isPush), todayWeek,
        hour, minute, second, soundfile, snoozeInterval});
}

void LocalNotification::AddTime_Notification(const std::string& id, int month, int day, int hour, int min, int sec,
                                             const std::string& body, const std::string& soundfile) {
  // Month to second are amounts to add to the present, not a calendar date, although the list
  // looks like the one for SET_CALENDER with seconds added.
  Call(ADD_TIME, {id, body, month, day, hour, min, sec, soundfile});
}

void LocalNotification::RemoveWaiting_Notification(const std::string& id, const std::string& title,
                                                   const std::string& soundfile) {
  // The title fills the second place, where the matching schedule call put its body, so pass the
  // very text that was scheduled.
  Call(CANCEL_NOTIFICATION, {id, title, soundfile});
}

void LocalNotification::RemoveWaiting_CancelAlarm(const std::string& id, const std::string& title,
                                                  const std::string& soundfile) {
  Call(CANCEL_ALARM, {id, title, soundfile});
}

void LocalNotification::RemoveWaiting_CancelAllAlarm(const std::string& id, const std::string& title,
                                                     const std::string& soundfile, int snoozeInterval) {
  // Unlike CANCEL_ALARM, this call also takes the snooze interval, as its last argument.
  Call(CANCEL_ALARM_ALL, {id, title, soundfile, snoozeInterval});
}

// The empty list means the Java method is called without arguments, so no id can narrow what is
// removed.
void LocalNotification::RemoveALLComplet_Notification() { Call(NOTIFICATION_VIEW_CANCEL_ALL, {}); }

void LocalNotification::RemoveALLWaiting_Notification() {}

void LocalNotification::RemoveWaiting_AlarmNotification(const std::string&) {}

void LocalNotification::RemoveComplet_Notification(const std::string&) {}

}  // namespace nk
