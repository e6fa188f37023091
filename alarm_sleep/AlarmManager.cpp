/*
 * Keeps the alarm slots in step with the server, the notification plug-in and the next ring
 * moments in the user's alarmTimes. GetAlarmAllBackGround fills the slots and TryStoreSlot changes
 * one; CheckCallDialog at the start and Update on the home turn due moments into one call dialog.
 * A moment has to be moved on when it rings, and isCallDialog holds back further checks until the
 * talk has closed. Apart from the alarms, a loss of focus schedules the seasonal, neglect and
 * birthday greetings.
 */
#include "alarm_sleep/AlarmManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "alarm_sleep/AlarmRecord.h"

#include "foundation/device/LocalNotification.h"
#include "foundation/device/NotificationValue.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/LaunchTag.h"
#include "platform/text/IntParse.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

using Constants::NotificationValue;

const std::array<AlarmManager::EventDay, 7> AlarmManager::kSeasonalEvents = {{
    {"push_notification_new_year_", NotificationValue::NEW_YEAR, NotificationValue::NEW_YEAR_NOTIFICATION_KEY},
    {"push_notification_valentine_", NotificationValue::VALENTINE, NotificationValue::VALENTINE_DAY_NOTIFICATION_KEY},
    {"push_notification_white_day_", NotificationValue::WHITE_DAY, NotificationValue::WHITE_DAY_NOTIFICATION_KEY},
    {"push_notification_april_fool_", NotificationValue::APRIL_FOOL, NotificationValue::APRIL_FOOL_NOTIFICATION_KEY},
    {"push_notification_halloween_", NotificationValue::HALLOWEEN, NotificationValue::HALLOWEEN_NOTIFICATION_KEY},
    {"push_notification_christmas_", NotificationValue::CHRISTMAS, NotificationValue::CHRISTMAS_NUM_NOTIFICATION_KEY},
    {"push_notification_year_end_", NotificationValue::NEW_YEAR_EVE, NotificationValue::NEW_YEAR_EVE_NOTIFICATION_KEY},
}};

namespace {

// Held per engine, not per manager, so the slots outlive a scene's AlarmManager. loaded stays
// false until a refresh has been answered, which tells slots never read from slots switched off.
struct SlotTable : PerEngine<SlotTable> {
  explicit SlotTable(Engine& /*engine*/) {}
  AlarmManager::CallTimes slots{};
  bool loaded = false;
};

// The titles the plug-in's extra ids of a slot were made with.
constexpr std::string_view kAlarmTitle = "アラームだよ";
constexpr std::string_view kSnoozeTitle = "snooze";
constexpr int kExtraIds = 9;
constexpr int kSnoozeIds = 24;

// The time of day in day is dropped first, so any moment of that date may be passed.
DateTime At(DateTime day, int hour, int minute) { return day.Date().AddHours(hour).AddMinutes(minute); }

int WeekdayOf(DateTime day) { return static_cast<int>(day.DayOfWeekValue()); }

// "text:text:...": the parts between the colons.
std::vector<std::string_view> SplitColons(std::string_view text) {
  // Empty parts are kept: "7:" gives "7" and an empty part, and an empty text gives one empty
  // part. Callers therefore check the count and parse each part.
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t colon = text.find(':');
    parts.push_back(text.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    text.remove_prefix(colon + 1);
  }
}

// The moment of eventday in year, 29 February on the 28th where the year lacks it.
std::optional<DateTime> EventMoment(const std::array<int, 5>& p, int year) {
  const auto [month, day, hour, minute, second] = p;
  if (month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return std::nullopt;
  const int last = DateTime::DaysInMonth(year, month);
  // Only 29 February is moved to an earlier day; a date such as 31 April is refused.
  if (day > last && !(month == 2 && day == 29)) return std::nullopt;
  return DateTime(year, month, day > last ? last : day, hour, minute, second);
}

}  // namespace

std::array<int, 7> AlarmManager::AlarmCallTime::Weekdays() const {
  // Sunday comes first because WeekdayOf is used as the index into this array.
  return {sunday, monday, tuesday, wednesday, thursday, friday, saturday};
}

bool AlarmManager::AlarmCallTime::AnyWeekday() const {
  const std::array<int, 7> flags = Weekdays();
  // Only the value 1 counts as set, the same test nextCallDay uses. The two must agree, or its
  // search for a set weekday might never end.
  return std::any_of(flags.begin(), flags.end(), [](int flag) { return flag == 1; });
}

// Sets addDay to the days from moment's date to the next ring after now, and never to less than 1.
// With Monday and Thursday set, a Monday 07:00 moment and now Monday 07:05, Tuesday and Wednesday
// are passed over and addDay becomes 3. With no weekday set, every day counts.
void AlarmManager::AlarmCallTime::nextCallDay(int hour, int minute, DateTime moment, DateTime now) {
  const std::array<int, 7> flags = Weekdays();
  const bool any = AnyWeekday();
  DateTime start = moment.Date();
  // Every date before yesterday rings before now: starting from yesterday gives the same
  // result in a bounded number of steps.
  int skipped = 0;
  if (const DateTime yesterday = now.Date().AddDays(-1); start < yesterday) {
    skipped = static_cast<int>((yesterday - start).Days());
    start = yesterday;
  }
  int add = 0;
  do {
    int k = 1;
    while (any && flags[static_cast<std::size_t>(WeekdayOf(start.AddDays(add + k)))] != 1) ++k;
    add += k;
  } while (At(start.AddDays(add), hour, minute) <= now);
  // The days jumped over are added back because the caller counts from moment. A moment ten days
  // old skips 9, and the loop adds the rest.
  addDay = skipped + add;
}

// Accepts exactly two parts within 00:00 to 23:59. "7:5" gives the texts "7" and "05" with the
// numbers 7 and 5, while "07:30:00" is refused for its third part.
std::optional<AlarmManager::SlotTime> AlarmManager::ReadSlotTime(std::string_view time) {
  const std::vector<std::string_view> parts = SplitColons(time);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> h = ParseInt32(parts[0]);
  const std::optional<int> m = ParseInt32(parts[1]);
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
  SlotTime out{std::string(parts[0]), std::string(parts[1]), *h, *m};
  if (out.minute.size() == 1) out.minute.insert(0, "0");
  return out;
}

bool AlarmManager::SlotsLoaded(Engine& engine) { return SlotTable::Of(engine).loaded; }

bool AlarmManager::AlarmNotificationsOn(const UserInformationRepository& user) {
  return user.allNotification == 1 && user.alarmNotification == 1;
}

// isCallDialog is among these flags, so an open call keeps the next one from opening over it until
// AlarmCallStopDaialog has closed.
bool AlarmManager::IsBusy(const UserInformationRepository& user) {
  return user.isBathing || user.isBoiling || user.isCallDialog || user.isReadingScenario || user.isUserLevelUpAnim ||
         user.isIntimacyUpAnim || user.isItemDialog || user.isScenarioDialog;
}

AlarmManager::CallTimes& AlarmManager::alarmCallTimes(Engine& engine) { return SlotTable::Of(engine).slots; }

std::string AlarmManager::SlotId(int slot) {
  const int base = *ParseInt32(NotificationValue::ALARM_SET_NOTIFICATION_KEY);
  const int step = *ParseInt32(NotificationValue::ALARM_SET_NUM_NOTIFICATION_KEY);
  // Slot 0 gets base plus one step, not the base itself. Both constants must read as whole numbers
  // because the parsed values are used directly. CancelRang also covers the 33 ids above this one,
  // so the step has to leave room for them.
  return std::to_string(base + step * (slot + 1));
}

bool AlarmManager::EventNotificationsOn(const UserInformationRepository& user) {
  return user.allNotification != 0 && user.messageNotificaiton != 0;
}

UserInformationRepository* AlarmManager::User() const { return RepositoryManager::UserOf(engine()); }

DateTime AlarmManager::ServerNow() const {
  if (const UserInformationRepository* user = User()) return user->serverNowTime(engine().clock());
  // Without a user record, a default one supplies the server time.
  return UserInformationRepository{}.serverNowTime(engine().clock());
}

TimeSpan AlarmManager::Def_ServerTime(DateTime date) const { return date - ServerNow(); }

int AlarmManager::Current_Day_Of_The_Week() const {
  // One is added because the weekday counts from 0 at Sunday; the plug-in is given 1 for Sunday up
  // to 7 for Saturday.
  const int day = static_cast<int>(ServerNow().DayOfWeekValue()) + 1;
  Log::Debug("AlarmManager: today is weekday {}", day);
  return day;
}

int AlarmManager::CharacterId() const { return UserStatusManager::Of(engine()).character_id; }

std::string AlarmManager::KeyOf(std::string_view prefix) const {
  return std::string(prefix) + std::to_string(CharacterId());
}

const TableText* AlarmManager::Texts() const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) {
    Log::Warning("AlarmManager: no DataTableManager in the scene; no notification texts");
    return nullptr;
  }
  // Stays null when the table fails to load, so callers treat that like a scene without tables:
  // greetings are skipped, and ArmSlot goes on with an empty body.
  const TableText* texts = nullptr;
  try {
    tables->TableText().Get([&](TableText& table) { texts = &table; });
  } catch (const MasterDataError&) {
    // Logged where the table failed.
  }
  return texts;
}

bool AlarmManager::IsSlotActive(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return false;
  return alarmCallTimes(engine())[static_cast<std::size_t>(slot)].isActive != 0;
}

// Hands the plug-in the slot as it stands in the table, so a new record must be copied there
// first. The body is the text for the alarm kind followed by the time, such as "7:05".
void AlarmManager::ArmSlot(int slot) {
  NK_ASSERT(slot >= 0 && slot < kSlotCount, "an alarm slot is 0 to 4");
  const AlarmCallTime& s = alarmCallTimes(engine())[static_cast<std::size_t>(slot)];
  const std::optional<SlotTime> time = ReadSlotTime(s.time);
  if (!time) {
    Log::Warning("AlarmManager: slot {} has no time of day to ring at; not armed", slot);
    return;
  }
  // A repeat without a weekday has no day to ring on; cancelling also removes what an earlier
  // arming left behind.
  if (s.isday != 0 && !s.AnyWeekday()) {
    Log::Warning("AlarmManager: slot {} repeats on no weekday; withdrawn instead of armed", slot);
    CancelSlot(slot);
    return;
  }
  const DateTime now = ServerNow();
  // Measured to today's ring time, so it is negative once that has passed: a 07:30 slot at 08:00
  // gives minus 30 minutes. The sign is passed on separately, and today's weekday too for a
  // repeat.
  const TimeSpan span = now.Date().AddHours(time->h).AddMinutes(time->m) - now;

  const std::string_view key = s.isWakeup != 0 ? NotificationValue::WAKEUP_BODY : NotificationValue::ALARM_BODY;
  std::string body;
  if (const TableText* texts = Texts(); texts && texts->ContainsKey(key))
    body = texts->GetText(key) + time->hour + ":" + time->minute;

  // The body is stored because CancelSlot has to pass this text to the plug-in, possibly in a
  // later run.
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    auto& bodies = repositories->cacheRepository.alarmBody;
    if (!bodies) bodies.emplace(kSlotCount);
    // A cached list shorter than the slots is grown before it is indexed.
    if (bodies->size() < kSlotCount) bodies->resize(kSlotCount);
    (*bodies)[static_cast<std::size_t>(slot)] = body;
    repositories->SaveCache();
  }

  const SpanSign sign = Sign_Timespan(span) ? SpanSign::NotNegative : SpanSign::Negative;
  // An interval of 0 stands for no snooze.
  const int snooze = s.isSnooze == 1 ? s.snoozeInterval : 0;
  const std::string id = SlotId(slot);
  LocalNotification& plugin = LocalNotification::Of(engine());
  if (s.isday == 0) {
    plugin.SetLocalNotificationAlarm_OnePush_Server(id, sign, span.Hours(), span.Minutes(), span.Seconds(), body,
                                                    std::string(kSound), snooze);
    return;
  }
  plugin.SetLocalNotification_AlarmRepeat_Server(id, s.sunday, s.monday, s.tuesday, s.wednesday, s.thursday,
                                                 s.friday, s.saturday, sign, Current_Day_Of_The_Week(), span.Hours(),
                                                 span.Minutes(), span.Seconds(), body, std::string(kSound), snooze);
}

void AlarmManager::SetNotification() {
  const UserInformationRepository* user = User();
  if (!user) {
    Log::Warning("AlarmManager: no user record; no alarm armed");
    return;
  }
  const DateTime now = ServerNow();
  const CallTimes& slots = alarmCallTimes(engine());
  for (int i = 0; i < kSlotCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Slots whose moment has passed are left out; the ring checks deal with those and move them
    // on.
    if (slots[index].isActive == 1 && user->alarmTimes[index] >= now) ArmSlot(i);
  }
}

// Uses the body cached by ArmSlot as the title. If none is cached, the title stays empty and the
// withdrawal is still requested.
void AlarmManager::CancelSlot(int slot) {
  NK_ASSERT(slot >= 0 && slot < kSlotCount, "an alarm slot is 0 to 4");
  std::string title;
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    const auto& bodies = repositories->cacheRepository.alarmBody;
    if (bodies && static_cast<std::size_t>(slot) < bodies->size()) title = (*bodies)[static_cast<std::size_t>(slot)];
  }
  const std::string id = SlotId(slot);
  LocalNotification& plugin = LocalNotification::Of(engine());
  plugin.RemoveWaiting_CancelAllAlarm(id, title, std::string(kSound), kCancelSnoozeInterval);
  plugin.RemoveWaiting_AlarmNotification(id);
}

void AlarmManager::CancelActiveSlots() {
  for (int i = 0; i < kSlotCount; ++i)
    if (IsSlotActive(i)) CancelSlot(i);
}

void AlarmManager::CreateEventNotification(std::string_view eventday, const std::string& eventKey,
                                           const std::string& eventBody) {
  // The text reads month:day:hour:minute:second. Any other number of parts, or a part that is no
  // number, leaves the event unscheduled.
  const std::vector<std::string_view> parts = SplitColons(eventday);
  std::array<int, 5> p{};
  bool readable = parts.size() == p.size();
  for (std::size_t i = 0; readable && i < p.size(); ++i) {
    const std::optional<int> value = ParseInt32(parts[i]);
    readable = value.has_value();
    if (value) p[i] = *value;
  }
  const DateTime now = ServerNow();
  std::optional<DateTime> date = readable ? EventMoment(p, now.Year()) : std::nullopt;
  if (!date) {
    Log::Warning("AlarmManager: the notification {} has no date to fall on; not scheduled", eventKey);
    return;
  }
  TimeSpan span = *date - now;
  // This year's date has passed, so the event is taken from next year; one falling exactly now
  // still counts for this year.
  if (span.Ticks() < 0) {
    date = EventMoment(p, now.Year() + 1);
    if (!date) return;
    span = *date - now;
  }
  // The plug-in takes whole seconds: a part of one is rounded up, never down to a moment
  // before the event (a birthday's greeting at 23:59:59 of the day before).
  constexpr std::int64_t second = TimeSpan::kTicksPerSecond;
  // Adding one tick less than a second before the whole division turns 10.2 seconds into 11 and
  // leaves exactly 10 at 10. It relies on span not being negative, which the step above ensures.
  span = TimeSpan::FromTicks((span.Ticks() + second - 1) / second * second);
  LocalNotification::Of(engine()).AddTime_Notification(eventKey, 0, span.Days(), span.Hours(), span.Minutes(),
                                                       span.Seconds(), eventBody, std::string(kSound));
}

std::optional<std::string> AlarmManager::BirthdayDate() const {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  // A 0 in either field means no birthday is set. Month 4 and day 9 give "4:9:00:00:00", the form
  // CreateEventNotification reads.
  if (status.birthday_month == 0 || status.birthday_day == 0) return std::nullopt;
  return std::to_string(status.birthday_month) + ":" + std::to_string(status.birthday_day) + ":00:00:00";
}

void AlarmManager::ScheduleBirthday(const TableText& texts) {
  const std::optional<std::string> date = BirthdayDate();
  const std::string key = KeyOf(kBirthdayPrefix);
  if (!date || !texts.ContainsKey(key)) return;
  CreateEventNotification(*date, std::string(NotificationValue::BIRTHDAY_NOTIFICATION_KEY), texts.GetText(key));
}

// Each text key ends in the companion's id, and a greeting without a text for this companion is
// left out.
void AlarmManager::Eventnotification() {
  const TableText* texts = Texts();
  if (!texts) return;
  for (const EventDay& event : kSeasonalEvents) {
    const std::string key = KeyOf(event.keyPrefix);
    if (texts->ContainsKey(key)) CreateEventNotification(event.date, std::string(event.id), texts->GetText(key));
  }
  if (const std::string key = KeyOf(kNeglectPrefix); texts->ContainsKey(key)) {
    // The neglect greeting counts from this call, so each further call asks for it kNeglectDays
    // later again.
    const DateTime now = ServerNow();
    const TimeSpan span = Def_ServerTime(now.AddDays(kNeglectDays));
    LocalNotification::Of(engine()).AddTime_Notification(std::string(NotificationValue::NEGLECT_NOTIFICATION_KEY), 0,
                                                         span.Days(), span.Hours(), span.Minutes(), span.Seconds(),
                                                         texts->GetText(key), std::string(kSound));
  }
  ScheduleBirthday(*texts);
}

// Looks up the texts by the current companion's id. After a change of companion it would pass the
// new one's texts, not those the greetings were scheduled with, so call it before the change.
void AlarmManager::DeleatEventNotification() {
  const TableText* texts = Texts();
  if (!texts) return;
  LocalNotification& plugin = LocalNotification::Of(engine());
  auto cancel = [&](std::string_view prefix, std::string_view id) {
    const std::string key = KeyOf(prefix);
    if (texts->ContainsKey(key)) plugin.RemoveWaiting_Notification(std::string(id), texts->GetText(key), std::string(kSound));
  };
  for (const EventDay& event : kSeasonalEvents) cancel(event.keyPrefix, event.id);
  cancel(kNeglectPrefix, NotificationValue::NEGLECT_NOTIFICATION_KEY);
  // Without a birthday set there is no date from which a greeting could have been scheduled.
  if (BirthdayDate()) cancel(kBirthdayPrefix, NotificationValue::BIRTHDAY_NOTIFICATION_KEY);
}

void AlarmManager::BirthdayNotification() {
  const UserInformationRepository* user = User();
  if (!user || !EventNotificationsOn(*user)) return;
  if (const TableText* texts = Texts()) ScheduleBirthday(*texts);
}

void AlarmManager::OnEnable() {
  // The handler captures this, so OnDisable has to disconnect it before the manager goes away.
  focus_ = engine().applicationFocus.Connect([this](bool focused) { OnFocus(focused); });
}

void AlarmManager::OnDisable() { focus_.Disconnect(); }

// Gaining focus tidies up completed notifications, and losing it schedules the greetings afresh,
// so their countdowns start when the user leaves the app.
void AlarmManager::OnFocus(bool focused) {
  const UserInformationRepository* user = User();
  if (!user || user->progress != TutorialProgress::FirstStart) return;
  // A hook of the engine: what fails here is logged, never thrown into the engine.
  try {
    if (focused) {
      LocalNotification::Of(engine()).RemoveALLComplet_Notification();
      return;
    }
    if (EventNotificationsOn(*user)) Eventnotification();
  } catch (const std::exception& e) {
    Log::Error("AlarmManager: the notifications could not be updated on a change of focus: {}", e.what());
  }
}

// The alarm slots' life: refresh, store, ring.

std::string AlarmManager::ReadTag() const { return LaunchTag::Of(engine()).tag(); }

void AlarmManager::SaveUser() {
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) repositories->SaveUserRepository();
}

// Finds the first ring of a newly stored slot. A one-off at 07:00 rings today when stored at 06:00
// and tomorrow when stored at 08:00.
std::optional<DateTime> AlarmManager::RingMoment(const AlarmCallTime& slot, int hour, int minute, DateTime now) {
  const DateTime today = At(now, hour, minute);
  if (slot.isday == 0) return now > today ? today.AddDays(1) : today;
  const std::array<int, 7> flags = slot.Weekdays();
  // A repeat stored at exactly its ring time waits for its next weekday, while a one-off stored at
  // that instant still rings today.
  if (flags[static_cast<std::size_t>(WeekdayOf(now))] == 1 && now < today) return today;
  // Runs to 7 so that a slot with a single weekday finds the same day next week. No set weekday
  // gives no moment, and TryStoreSlot then keeps the old one.
  for (int k = 1; k <= 7; ++k)
    if (flags[static_cast<std::size_t>(WeekdayOf(today.AddDays(k)))] == 1) return today.AddDays(k);
  return std::nullopt;
}

// True from the ring moment until the window has run out, both ends included; snoozing slots have
// their own window length. Needs a user record, which the callers have checked.
bool AlarmManager::InWindow(int slot, DateTime now) const {
  const UserInformationRepository* user = User();
  const AlarmCallTime& s = alarmCallTimes(engine())[static_cast<std::size_t>(slot)];
  const DateTime moment = user->alarmTimes[static_cast<std::size_t>(slot)];
  const int hours = s.isSnooze != 0 ? kSnoozeWindowHours : kWindowHours;
  return moment <= now && moment + TimeSpan::FromHours(hours) >= now;
}

void AlarmManager::MoveOn(int slot, DateTime now) {
  UserInformationRepository* user = User();
  AlarmCallTime& s = alarmCallTimes(engine())[static_cast<std::size_t>(slot)];
  DateTime& moment = user->alarmTimes[static_cast<std::size_t>(slot)];
  // A slot's time reads (the refresh and the store check it); the moment's own time of day
  // stands in otherwise.
  const std::optional<SlotTime> time = ReadSlotTime(s.time);
  const int hour = time ? time->h : moment.Hour();
  const int minute = time ? time->m : moment.Minute();
  // nextCallDay only works out addDay; the line after it changes the stored moment, which then
  // lies after now and outside the window.
  s.nextCallDay(hour, minute, moment, now);
  moment = At(moment.AddDays(s.addDay), hour, minute);
}

// Withdraws every id a ring may have used. With a slot id of 1000, that is 1000 itself, 1001 to
// 1009 for the numbered alarm titles, and 1010 to 1033 for "snooze0" to "snooze23".
void AlarmManager::CancelRang(int slot) {
  const std::string base = SlotId(slot);
  const int baseId = *ParseInt32(base);
  const std::string sound(kSound);
  LocalNotification& plugin = LocalNotification::Of(engine());
  plugin.RemoveWaiting_CancelAlarm(base, std::string(kAlarmTitle), sound);
  for (int j = 1; j <= kExtraIds; ++j)
    plugin.RemoveWaiting_CancelAlarm(std::to_string(baseId + j), std::string(kAlarmTitle) + std::to_string(j), sound);
  for (int j = 0; j < kSnoozeIds; ++j)
    plugin.RemoveWaiting_CancelAlarm(std::to_string(baseId + kExtraIds + 1 + j),
                                     std::string(kSnoozeTitle) + std::to_string(j), sound);
  plugin.RemoveWaiting_AlarmNotification(base);
}

// Needs a user record. isWakeUp is read here, so callers set it before this call and clear it
// afterwards.
void AlarmManager::OpenCall(float volume) {
  User()->isCallDialog = true;
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) {
    Log::Error("AlarmManager: no dialog manager in this scene; the call cannot open");
    return;
  }
  dialogs->Open(kCallDialog, MakeParams({{"WakeUp", isWakeUp}, {"Volum", volume}}));
}

// Switches the slot off on the server only; callers clear isActive in the table themselves. The
// record is taken by value because the task can outlive the loop variable it was started with.
Task<void> AlarmManager::SetAlarm(AlarmRecord record) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  record.active_flg = 0;
  nlohmann::json body = http->TokenBody();
  body["alarm"] = record.ToRequest();
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_SET_ALARM, std::move(body),
                          {.onError = [record](std::int64_t code) {
                            Log::Debug("AlarmManager: slot {} not yet switched off, error code:{}", record.alarm_id, code);
                          }});
  if (!reply) Log::Warning("AlarmManager: slot {} was not switched off on the server ({})", record.alarm_id, reply.code());
}

Task<void> AlarmManager::GetAlarmAllBackGround() {
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = User();
  if (!http || !user) {
    Log::Warning("AlarmManager: no server client or user record; the alarm slots are not refreshed");
    co_return;
  }
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_ALARM_ALL, http->TokenBody(),
                          {.onError = [](std::int64_t code) { Log::Debug("AlarmManager: error code:{}", code); }});
  // A failed request leaves the slots, the moments and loaded as they were.
  if (!reply) co_return;
  const std::vector<AlarmRecord> rows = AlarmRecord::ReadList(*reply);
  CallTimes& slots = alarmCallTimes(engine());
  SlotTable::Of(engine()).loaded = true;
  const DateTime now = ServerNow();
  // When no moment has been set yet, all start three hours before today's midnight: at 08:00 on 10
  // May that is 21:00 on 9 May. Lying in the past, they pass the check below that skips moments
  // still ahead.
  if (std::all_of(user->alarmTimes.begin(), user->alarmTimes.end(), [](DateTime t) { return t == DateTime{}; }))
    user->alarmTimes.fill(now.Date().AddHours(-3));
  // Holds only the one-offs found by this refresh, so an older ring is not reported twice.
  rangOneShots_.clear();
  for (const AlarmRecord& row : rows) {
    // The server counts slots from 1 and the table from 0.
    const auto k = static_cast<std::size_t>(row.alarm_id - 1);
    AlarmCallTime& slot = slots[k];
    row.CopyTo(slot);
    if (row.active_flg == 0 || user->alarmTimes[k] > now) continue;
    const SlotTime time = *ReadSlotTime(row.alarm_time);
    const TimeSpan window = TimeSpan::FromHours(row.snooze_flg != 0 ? kSnoozeWindowHours : kWindowHours);
    // True in the first three hours after midnight, when a ring of the previous evening may still
    // be answered. At 01:30 the shifted time falls on yesterday; at 03:00 it is midnight today and
    // no longer does.
    const bool yesterdayToo = (now - TimeSpan::FromHours(3)).Date() < now.Date();
    if (row.day_flg != 0) {
      // Only addDay is updated here; the moment itself stays until MoveOn changes it.
      if (yesterdayToo || At(now, time.h, time.m) <= now) slot.nextCallDay(time.h, time.m, user->alarmTimes[k], now);
    } else {
      // Today's ring is tried first, then yesterday's. At 00:30 a 23:50 alarm is still ahead
      // today, but yesterday's is 40 minutes old and counts if the window reaches that far.
      for (const DateTime day : {now, now.AddDays(-1)}) {
        if (day.Date() < now.Date() && !yesterdayToo) break;
        const DateTime moment = At(day, time.h, time.m);
        if (moment < now - window || moment > now) continue;
        // It rang: switched off, and the launch check's call answers it.
        if (row.wakeup_flg == 1) isWakeUp = 1;
        StartTask(SetAlarm(row), "AlarmManager.SetAlarm");
        slot.isActive = 0;
        // Clearing isActive hides the slot from the loop in CheckCallDialog, so its volume is
        // passed on through this list.
        rangOneShots_.push_back(slot.volume);
        CancelRang(static_cast<int>(k));
        break;
      }
    }
    SaveUser();
  }
}

Task<void> AlarmManager::StoreSlot(AlarmRecord record, AlarmSavePath path) {
  co_await TryStoreSlot(std::move(record), path);
}

// Sends the record first and changes nothing locally unless the server has accepted it. Returns
// false for a missing client, a missing user record, an id outside 1 to kSlotCount, or a failed
// request.
Task<bool> AlarmManager::TryStoreSlot(AlarmRecord record, AlarmSavePath path) {
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = User();
  if (!http || !user || record.alarm_id < 1 || record.alarm_id > kSlotCount) {
    Log::Error("AlarmManager: slot {} cannot be stored here", record.alarm_id);
    co_return false;
  }
  Log::Debug("スタート:SetAlarm");
  nlohmann::json body = http->TokenBody();
  body["alarm"] = record.ToRequest();
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_SET_ALARM, std::move(body),
                          {.onError = [](std::int64_t code) { Log::Debug("AlarmManager: error code:{}", code); }});
  if (!reply) co_return false;
  Log::Debug("エンド:SetAlarm");
  const int slot = record.alarm_id - 1;
  AlarmCallTime& s = alarmCallTimes(engine())[static_cast<std::size_t>(slot)];
  // Has to come before ArmSlot and RingMoment, which read the slot from the table.
  record.CopyTo(s);
  if (record.active_flg == 1) {
    Log::Debug("{}", s.isday != 0 ? "連週 通知" : "当日 通知");
    if (AlarmNotificationsOn(*user)) ArmSlot(slot);
    // The moment is set even with alarm notifications off, because the call inside the app depends
    // on it alone.
    if (const std::optional<SlotTime> time = ReadSlotTime(s.time))
      if (const std::optional<DateTime> moment = RingMoment(s, time->h, time->m, ServerNow()))
        user->alarmTimes[static_cast<std::size_t>(slot)] = *moment;
  } else {
    // A slot switched off no longer rings: its alarm is withdrawn from the plug-in.
    CancelSlot(slot);
  }
  // The list stores several slots in a row and saves once at its end, so its path skips this.
  if (path == AlarmSavePath::Save) SaveUser();
  co_return true;
}

// Gathers all slots due at the start into a single call. It ends early while the user is busy,
// leaving isFirstFin false so that Update starts it again later.
Task<void> AlarmManager::CheckCallDialog() {
  // Cleared at each end; a check that ends with its manager leaves nothing to clear.
  checking_ = true;
  // The home is read first (the scene's start fetches the user status) and the call never
  // opens under the scene's fade: the check waits for the change to end.
  co_await Until([this] {
    const SceneTransition* transition = SceneTransition::InScene(engine());
    return !transition || !transition->changing();
  });
  UserInformationRepository* user = User();
  if (!user || IsBusy(*user) || user->progress != TutorialProgress::FirstStart) {
    checking_ = false;
    co_return;
  }
  id = ReadTag();
  // A launch from a notification keeps the slots as they are, unless this process has none.
  if (id.empty() || !SlotsLoaded(engine()))
    co_await GetAlarmAllBackGround();
  else
    Log::Debug("AlarmManager: launched by the notification {}", id);
  SaveUser();

  float volume = 0;
  // One-offs switched off by the refresh already count as a ring, even if no slot in the loop
  // below is due.
  bool rang = !rangOneShots_.empty();
  for (const float v : rangOneShots_) volume = std::max(volume, v);
  rangOneShots_.clear();
  const DateTime now = ServerNow();
  CallTimes& slots = alarmCallTimes(engine());
  for (int i = 0; i < kSlotCount; ++i) {
    AlarmCallTime& s = slots[static_cast<std::size_t>(i)];
    if (s.isActive != 1) continue;
    if (!InWindow(i, now)) {
      // A repeat missed by more than its window waits for its next ring.
      if (s.isday != 0 && user->alarmTimes[static_cast<std::size_t>(i)] < now) MoveOn(i, now);
      continue;
    }
    // Moved on before the call opens; a moment left in its window would ring again once the talk
    // has closed.
    MoveOn(i, now);
    volume = std::max(volume, s.volume);
    CancelRang(i);
    // CancelRang has just withdrawn the slot's notifications, so a repeat is armed again for its
    // coming days.
    if (s.isday != 0 && AlarmNotificationsOn(*user)) ArmSlot(i);
    if (s.isWakeup == 1) isWakeUp = 1;
    rang = true;
  }
  if (rang) {
    OpenCall(volume);
    SaveUser();
  }
  // Cleared once OpenCall has passed it on, or the next plain alarm would open as a wake-up.
  isWakeUp = 0;
  // From here on Update watches the slots.
  isFirstFin = true;
  checking_ = false;
}

void AlarmManager::CancelBathNotifications() {
  const TableText* texts = Texts();
  // Both bath notifications are withdrawn with the one text of the current companion; without that
  // text nothing is cancelled.
  const std::string key = KeyOf(NotificationValue::BATHING_BODY);
  if (!texts || !texts->ContainsKey(key)) return;
  LocalNotification& plugin = LocalNotification::Of(engine());
  for (const std::string_view notification :
       {NotificationValue::BATH_BOIL_NOTIFICATION_KEY, NotificationValue::BATH_NOTIFICATION_KEY})
    plugin.RemoveWaiting_Notification(std::string(notification), texts->GetText(key), std::string(kSound));
}

void AlarmManager::Start() {
  id = ReadTag();
  // The title scene cancels the bath notifications and never starts the ring check.
  if (scene == AlarmScene::Title) {
    try {
      CancelBathNotifications();
    } catch (const std::exception& e) {
      Log::Error("AlarmManager: the bath notifications could not be cancelled: {}", e.what());
    }
    return;
  }
  // Cleared before the check starts, so Update leaves the slots alone until it has finished.
  isFirstFin = false;
  StartTask(CheckCallDialog(), "AlarmManager.CheckCallDialog");
}

// Looks for due slots on every update of the home. Slots due in the same pass share one call, at
// the loudest of their volumes.
void AlarmManager::Update() {
  if (scene != AlarmScene::Home) return;
  UserInformationRepository* user = User();
  if (!user || IsBusy(*user)) return;
  if (!isFirstFin) {
    // A launch check held back by a busy flag runs again once they have cleared.
    if (!checking_ && user->progress == TutorialProgress::FirstStart)
      StartTask(CheckCallDialog(), "AlarmManager.CheckCallDialog");
    return;
  }
  float volume = 0;
  const DateTime now = ServerNow();
  CallTimes& slots = alarmCallTimes(engine());
  for (int i = 0; i < kSlotCount; ++i) {
    AlarmCallTime& s = slots[static_cast<std::size_t>(i)];
    if (s.isActive != 1) continue;
    if (!InWindow(i, now)) {
      // A repeat whose window has run out moves to its next day without a call; a one-off is left
      // untouched.
      if (s.isday != 0 && user->alarmTimes[static_cast<std::size_t>(i)] < now) {
        MoveOn(i, now);
        SaveUser();
      }
      continue;
    }
    user->isCallDialog = true;
    MoveOn(i, now);
    SaveUser();
    volume = std::max(volume, s.volume);
    // Withdraws what remains of this ring, snoozes included, before a repeat is armed again; the
    // other order would cancel the new arming.
    CancelSlot(i);
    if (s.isday != 0) {
      if (AlarmNotificationsOn(*user)) ArmSlot(i);
    } else {
      // Record ids count from 1, so slot 0 is sent as 1. A one-off rings once: it is switched off
      // on the server by SetAlarm and in the table here.
      AlarmRecord off = AlarmRecord::From(i + 1, s);
      off.day_flg = 0;
      StartTask(SetAlarm(off), "AlarmManager.SetAlarm");
      s.isActive = 0;
    }
    if (s.isWakeup == 1) isWakeUp = 1;
  }
  // IsBusy found this flag clear at the top, so it is set here only if the loop found a due slot.
  if (!user->isCallDialog) return;
  OpenCall(volume);
  isWakeUp = 0;
  SaveUser();
}

}  // namespace nk
