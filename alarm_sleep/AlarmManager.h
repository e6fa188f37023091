// The alarm clock's manager on the title and the home scene: the five alarm slots, their
// arming in the notification plug-in, and the event notifications in which the companion
// speaks (seven seasonal greetings, the reminder after seven days away, the birthday). The
// slot table belongs to the engine, so both scenes' managers share it; it is never saved.
// The ring moments live in the user record, the texts each slot was armed with in the cache
// (so that its cancel can name them).
//
// Event notifications, the birthday's among them, are scheduled only while both the "all"
// and the "event" switch of the settings are on: EventNotificationsOn is that one rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/device/AlarmNotificationPort.h"
#include "platform/core/Event.h"
#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace nk {

class TableText;
struct UserInformationRepository;

class AlarmManager final : public AlarmNotificationPort {
 public:
  // One alarm slot (slot i is the server's alarm_id i + 1).
  struct AlarmCallTime {
    int isActive = 0;
    // "H:M", each part of one or two digits.
    std::string time;
    int isday = 0;
    int isWakeup = 0;
    int sunday = 0, monday = 0, tuesday = 0, wednesday = 0, thursday = 0, friday = 0, saturday = 0;
    int isSnooze = 0;
    int snoozeInterval = 0;
    float volume = 0;
    int addDay = 0;
  };
  using CallTimes = std::array<AlarmCallTime, kSlotCount>;

  // One event notification: its text-key prefix (the companion's id follows), its moment
  // ("month:day:hour:minute:second" of the current year) and its id.
  struct EventDay {
    std::string_view keyPrefix;
    std::string_view date;
    std::string_view id;
  };
  static constexpr std::string_view kSound = "alarm";
  static constexpr std::string_view kNeglectPrefix = "push_notification_neglect_";
  static constexpr std::string_view kBirthdayPrefix = "push_notification_birthday_";
  static constexpr int kNeglectDays = 7;
  // The snooze interval every slot cancel passes.
  static constexpr int kCancelSnoozeInterval = 5;
  static const std::array<EventDay, 7> kSeasonalEvents;

  // The engine's slot table, all slots off until the alarm feature fills it.
  static CallTimes& alarmCallTimes(Engine& engine);
  // The notification id of slot 0 to 4: 310000 to 350000.
  static std::string SlotId(int slot);
  // The rule for every event notification: the "all" and the "event" switch both on.
  static bool EventNotificationsOn(const UserInformationRepository& user);

  // date - the server's now.
  TimeSpan Def_ServerTime(DateTime date) const;
  static bool Sign_Timespan(TimeSpan span) { return span.TotalSeconds() >= 0; }
  // The server's weekday, Sunday 1 to Saturday 7.
  int Current_Day_Of_The_Week() const;

  // Arms slot 0 to 4 in the plug-in at the time of day of its "H:M", today (the plug-in
  // moves it on), with the body text stored for its cancel. A time that does not read as
  // H:M is logged and arms nothing.
  void ArmSlot(int slot);
  // Cancels slot 0 to 4's alarm with its snoozes, under the text it was armed with ("" when
  // none was kept).
  void CancelSlot(int slot);
  // One dated notification: at eventday ("month:day:hour:minute:second") of the server's
  // current year, or of the next year once that moment has passed; 29 February falls on the
  // 28th in a year without it. A date that does not read is logged and schedules nothing.
  void CreateEventNotification(std::string_view eventday, const std::string& eventKey,
                               const std::string& eventBody);

  bool IsSlotActive(int slot) const override;
  void SetNotification() override;
  void CancelActiveSlots() override;
  void Eventnotification() override;
  void DeleatEventNotification() override;
  void BirthdayNotification() override;

 protected:
  // The focus hook (at tutorial progress 5 only): regained, the shown notifications are
  // cleared; lost, the event notifications are scheduled again.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The text table, or null (logged) when the scene has none or it failed to load.
  const TableText* Texts() const;
  UserInformationRepository* User() const;
  DateTime ServerNow() const;
  int CharacterId() const;
  std::string KeyOf(std::string_view prefix) const;
  std::optional<std::string> BirthdayDate() const;
  void ScheduleBirthday(const TableText& texts);
  void OnFocus(bool focused);

  Connection focus_;
};

}  // namespace nk
