// The app's one way to the notification plug-in: each operation is one static call on the
// plug-in's Java class with its arguments boxed in a fixed order (Java strings, int, double,
// boolean, an int array of the seven weekday flags Sunday first). Four operations call
// nothing. Nothing is kept and nothing is caught: a failure of the bridge (JavaException)
// reaches the caller. One per engine (LocalNotification::Of): the calls go to that
// engine's NotificationBridge.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/JavaCall.h"

namespace nk {

// Whether the span from now to an alarm's ring time is negative (the time has passed).
enum class SpanSign { Negative, NotNegative };

class LocalNotification : public PerEngine<LocalNotification> {
 public:
  static constexpr std::string_view CLASS_NAME = "jp.co.brannik.plugin.LocalNotificationController";
  static constexpr std::string_view SEND_NOTIFICATION = "SendNotification";
  static constexpr std::string_view SET_ALARM = "SetAlarm";
  static constexpr std::string_view SET_ALARM_REPEAT = "SetAlarmRepeat";
  static constexpr std::string_view NOTIFICATION_VIEW_CANCEL_ALL = "NotificationViewCancelAll";
  static constexpr std::string_view CANCEL_NOTIFICATION = "CancelNotification";
  static constexpr std::string_view CANCEL_ALARM = "CancelAlarm";
  static constexpr std::string_view CANCEL_ALARM_ALL = "CancelAlarmAll";
  static constexpr std::string_view SET_CALENDER_REPEAT = "SetCAalenderRepeat";
  static constexpr std::string_view SET_CALENDER = "SetCalender";
  static constexpr std::string_view ADD_TIME = "AddTime";
  static constexpr std::string_view SET_ALARM_SERVER = "SetAlarm_Server";
  static constexpr std::string_view SET_ALARMREPEAT_SERVER = "SetAlarmRepeat_Server";

  explicit LocalNotification(Engine& engine) : engine_(engine) {}

  // One notification after time seconds.
  void SetLocalNotification_OnePush(const std::string& id, int time, const std::string& body,
                                           const std::string& soundfile);
  // Calls nothing.
  void SetLocalNotification_RepetPush(const std::string& id, int time, const std::string& body,
                                             const std::string& soundfile);
  void SetLocalNotification_DateOnePush(const std::string& id, int month, int day, int hour, int minute,
                                               const std::string& body, const std::string& soundfile);
  void SetLocalNotification_DateRepetPush(const std::string& id, int month, int day, int hour, int minute,
                                                 const std::string& body, const std::string& soundfile);
  void SetLocalNotificationAlarm_OnePush(const std::string& id, int hour, int minute, const std::string& body,
                                                const std::string& soundfile, int snooze);
  void SetLocalNotificationAlarm_RepetPush(const std::string& id, int sunday, int monday, int tuesday,
                                                  int wednesday, int thursday, int friday, int saturday, int hour,
                                                  int minute, const std::string& body, const std::string& soundfile,
                                                  int snooze);
  // hour, minute and second are the parts of the span from the server's now to the ring time.
  void SetLocalNotificationAlarm_OnePush_Server(const std::string& id, SpanSign isPlus, int hour, int minute,
                                                       int second, const std::string& body,
                                                       const std::string& soundfile, int snooze);
  // todayWeek: today's weekday, 1 for Sunday.
  void SetLocalNotification_AlarmRepeat_Server(const std::string& id, int sunday, int monday, int tuesday,
                                                      int wednesday, int thursday, int friday, int saturday,
                                                      SpanSign isPush, int todayWeek, int hour, int minute,
                                                      int second, const std::string& body,
                                                      const std::string& soundfile, int snoozeInterval);
  // One notification after the offset from now.
  void AddTime_Notification(const std::string& id, int month, int day, int hour, int min, int sec,
                                   const std::string& body, const std::string& soundfile);
  // A cancel names the id and the title (the text) the schedule used.
  void RemoveWaiting_Notification(const std::string& id, const std::string& title,
                                         const std::string& soundfile);
  void RemoveWaiting_CancelAlarm(const std::string& id, const std::string& title, const std::string& soundfile);
  void RemoveWaiting_CancelAllAlarm(const std::string& id, const std::string& title,
                                           const std::string& soundfile, int snoozeInterval);
  // Removes the delivered notifications from view.
  void RemoveALLComplet_Notification();
  // These three call nothing: every scheduled notification stays.
  void RemoveALLWaiting_Notification();
  void RemoveWaiting_AlarmNotification(const std::string& id);
  void RemoveComplet_Notification(const std::string& id);

 private:
  void Call(std::string_view method, std::vector<JavaValue> args);

  Engine& engine_;
};

}  // namespace nk
