// The alarm clock's manager on the title and the home scene: the five alarm slots, their
// arming in the notification plug-in, their refresh from the server, the ring watch that
// opens the companion's call on the home scene, and the event notifications in which the
// companion speaks (seven seasonal greetings, the reminder after seven days away, the
// birthday). The slot table belongs to the engine, so both scenes' managers share it; it is
// never saved. The ring moments live in the user record, the texts each slot was armed with
// in the cache (so that its cancel can name them).
//
// A ring never leaves a slot's ring moment at or before now: the next moment is the first
// flagged date after the moment's own date at the slot's time, moved on while it is not
// after now (nextCallDay), so a call cannot open again for the ring it answered.
//
// Event notifications, the birthday's among them, are scheduled only while both the "all"
// and the "event" switch of the settings are on: EventNotificationsOn is that one rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/device/AlarmNotificationPort.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace nk {

class TableText;
struct AlarmRecord;
struct UserInformationRepository;

// Which scene the manager stands in: the title cancels the bath timers' notifications, the
// home rings.
enum class AlarmScene { Title, Home };
// Whether storing a slot saves the user record at once (the editor's save) or leaves that to
// the next save (the list).
enum class AlarmSavePath { List, Save };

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

    int AddDay() const { return addDay; }
    // The seven weekday flags, Sunday first.
    std::array<int, 7> Weekdays() const;
    bool AnyWeekday() const;
    // addDay = the days from moment's date to the next ring at hour:minute: the first date
    // after moment's date whose weekday is flagged (every date when none is), moved on by
    // the same rule while that ring is not after now. The same inputs give the same result.
    void nextCallDay(int hour, int minute, DateTime moment, DateTime now);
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
  static constexpr std::string_view kCallDialog = "AlarmCallDialog";
  // The ring window after a ring moment: an hour, three with snooze.
  static constexpr int kWindowHours = 1;
  static constexpr int kSnoozeWindowHours = 3;

  AlarmScene scene = AlarmScene::Title;
  // The id of the notification that launched the app (empty for none).
  std::string id;
  // 1 while the slots that ring (or were found to have rung) hold a wake-up alarm.
  int isWakeUp = 0;
  // The home scene's launch check has finished: the ring watch is on.
  bool isFirstFin = false;

  // The engine's slot table, all slots off until the alarm feature fills it.
  static CallTimes& alarmCallTimes(Engine& engine);
  // The notification id of slot 0 to 4: 310000 to 350000.
  static std::string SlotId(int slot);
  // The rule for every event notification: the "all" and the "event" switch both on.
  static bool EventNotificationsOn(const UserInformationRepository& user);
  // The rule for arming alarms: the "all" and the "alarm" switch both on.
  static bool AlarmNotificationsOn(const UserInformationRepository& user);
  // Whether a busy flag holds the call back (a bath, tub filling, a call, a story, a level-up
  // or intimacy animation, an item or story dialog).
  static bool IsBusy(const UserInformationRepository& user);
  // Whether the slot table has been filled from the server in this process.
  static bool SlotsLoaded(Engine& engine);
  // "H:M" as hour and minute, the minute padded to two digits; none for a text that is not
  // a time of day.
  struct SlotTime {
    std::string hour, minute;
    int h = 0, m = 0;
  };
  static std::optional<SlotTime> ReadSlotTime(std::string_view time);

  // date - the server's now.
  TimeSpan Def_ServerTime(DateTime date) const;
  static bool Sign_Timespan(TimeSpan span) { return span.TotalSeconds() >= 0; }
  // The server's weekday, Sunday 1 to Saturday 7.
  int Current_Day_Of_The_Week() const;

  // Arms slot 0 to 4 in the plug-in at the time of day of its "H:M", today (the plug-in
  // moves it on), with the body text stored for its cancel. A time that does not read as
  // H:M is logged and arms nothing; a repeating slot without a weekday is withdrawn instead
  // (it has no day to ring on).
  void ArmSlot(int slot);
  // Cancels slot 0 to 4's alarm with its snoozes, under the text it was armed with ("" when
  // none was kept).
  void CancelSlot(int slot);
  // One dated notification: at eventday ("month:day:hour:minute:second") of the server's
  // current year, or of the next year once that moment has passed; 29 February falls on the
  // 28th in a year without it. A date that does not read is logged and schedules nothing.
  void CreateEventNotification(std::string_view eventday, const std::string& eventKey,
                               const std::string& eventBody);

  // The refresh: the slots from get_alarm_all.php (placed by alarm_id; rows that do not read
  // are skipped), one-shot alarms that rang switched off, the next rings of repeating ones.
  Task<void> GetAlarmAllBackGround();
  // Posts the slot's record switched off; waits for the server's success, however long.
  Task<void> SetAlarm(AlarmRecord record);
  // Stores a slot on the server (set_alarm.php), then in the slot table: a slot switched on
  // is armed (when the switches allow) and gets its next ring moment; one switched off is
  // withdrawn from the plug-in. The save path saves the user record.
  Task<void> StoreSlot(AlarmRecord record, AlarmSavePath path);
  // The same, telling whether the server took it (false: nothing was written).
  Task<bool> TryStoreSlot(AlarmRecord record, AlarmSavePath path);
  // The next ring moment of a slot stored now (the one-shot and the weekly rule); none for
  // a weekly slot without a weekday (its moment stays).
  static std::optional<DateTime> RingMoment(const AlarmCallTime& slot, int hour, int minute, DateTime now);
  // The launch check of the home scene: refresh (when no notification launched the app, or
  // the slots were never loaded), then one call for the slots inside their ring window.
  Task<void> CheckCallDialog();
  // A message of the notification plug-in: the launch id.
  void CallBack(const std::string& message) { id = message; }

  bool IsSlotActive(int slot) const override;
  void SetNotification() override;
  void CancelActiveSlots() override;
  void Eventnotification() override;
  void DeleatEventNotification() override;
  void BirthdayNotification() override;

 protected:
  // The focus hook (at tutorial progress 5 only): regained, the shown notifications are
  // cleared; lost, the event notifications are scheduled again.
  void Start() override;
  void Update() override;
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
  // The launch id the notification plug-in holds.
  std::string ReadTag() const;
  // Whether the slot's ring moment lies inside its ring window at now.
  bool InWindow(int slot, DateTime now) const;
  // Moves a slot's ring moment on to its next ring, after now.
  void MoveOn(int slot, DateTime now);
  // The 34 cancels of a slot's alarm ids, each under its own title.
  void CancelRang(int slot);
  void OpenCall(float volume);
  void SaveUser();
  void CancelBathNotifications();
  // Slots the refresh switched off because their one-shot ring fell in the window, with the
  // volume of each: the launch check's call includes them.
  std::vector<float> rangOneShots_;

  Connection focus_;
  bool checking_ = false;
};

}  // namespace nk
