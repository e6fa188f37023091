#include "alarm_sleep/AlarmManager.h"

#include <string>
#include <vector>

#include "foundation/device/LocalNotification.h"
#include "foundation/device/NotificationValue.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/IntParse.h"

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

struct SlotTable : PerEngine<SlotTable> {
  explicit SlotTable(Engine& /*engine*/) {}
  AlarmManager::CallTimes slots{};
};

// "text:text:...": the parts between the colons.
std::vector<std::string_view> SplitColons(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t colon = text.find(':');
    parts.push_back(text.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    text.remove_prefix(colon + 1);
  }
}

// The hour and minute texts of "H:M", the minute padded to two digits, when both read as
// a time of day.
struct SlotTime {
  std::string hour, minute;
  int h = 0, m = 0;
};
std::optional<SlotTime> ReadSlotTime(std::string_view time) {
  const std::vector<std::string_view> parts = SplitColons(time);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> h = ParseInt32(parts[0]);
  const std::optional<int> m = ParseInt32(parts[1]);
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
  SlotTime out{std::string(parts[0]), std::string(parts[1]), *h, *m};
  if (out.minute.size() == 1) out.minute.insert(0, "0");
  return out;
}

// The moment of eventday in year, 29 February on the 28th where the year lacks it.
std::optional<DateTime> EventMoment(const std::array<int, 5>& p, int year) {
  const auto [month, day, hour, minute, second] = p;
  if (month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return std::nullopt;
  const int last = DateTime::DaysInMonth(year, month);
  if (day > last && !(month == 2 && day == 29)) return std::nullopt;
  return DateTime(year, month, day > last ? last : day, hour, minute, second);
}

}  // namespace

AlarmManager::CallTimes& AlarmManager::alarmCallTimes(Engine& engine) { return SlotTable::Of(engine).slots; }

std::string AlarmManager::SlotId(int slot) {
  const int base = *ParseInt32(NotificationValue::ALARM_SET_NOTIFICATION_KEY);
  const int step = *ParseInt32(NotificationValue::ALARM_SET_NUM_NOTIFICATION_KEY);
  return std::to_string(base + step * (slot + 1));
}

bool AlarmManager::EventNotificationsOn(const UserInformationRepository& user) {
  return user.allNotification != 0 && user.messageNotificaiton != 0;
}

UserInformationRepository* AlarmManager::User() const { return RepositoryManager::UserOf(engine()); }

DateTime AlarmManager::ServerNow() const {
  if (const UserInformationRepository* user = User()) return user->serverNowTime(engine().clock());
  return UserInformationRepository{}.serverNowTime(engine().clock());
}

TimeSpan AlarmManager::Def_ServerTime(DateTime date) const { return date - ServerNow(); }

int AlarmManager::Current_Day_Of_The_Week() const {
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

void AlarmManager::ArmSlot(int slot) {
  NK_ASSERT(slot >= 0 && slot < kSlotCount, "an alarm slot is 0 to 4");
  const AlarmCallTime& s = alarmCallTimes(engine())[static_cast<std::size_t>(slot)];
  const std::optional<SlotTime> time = ReadSlotTime(s.time);
  if (!time) {
    Log::Warning("AlarmManager: slot {} has no time of day to ring at; not armed", slot);
    return;
  }
  const DateTime now = ServerNow();
  const TimeSpan span = now.Date().AddHours(time->h).AddMinutes(time->m) - now;

  const std::string_view key = s.isWakeup != 0 ? NotificationValue::WAKEUP_BODY : NotificationValue::ALARM_BODY;
  std::string body;
  if (const TableText* texts = Texts(); texts && texts->ContainsKey(key))
    body = texts->GetText(key) + time->hour + ":" + time->minute;

  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    auto& bodies = repositories->cacheRepository.alarmBody;
    if (!bodies) bodies.emplace(kSlotCount);
    if (bodies->size() < kSlotCount) bodies->resize(kSlotCount);
    (*bodies)[static_cast<std::size_t>(slot)] = body;
    repositories->SaveCache();
  }

  const SpanSign sign = Sign_Timespan(span) ? SpanSign::NotNegative : SpanSign::Negative;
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
    if (slots[index].isActive == 1 && user->alarmTimes[index] >= now) ArmSlot(i);
  }
}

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
  if (span.Ticks() < 0) {
    date = EventMoment(p, now.Year() + 1);
    if (!date) return;
    span = *date - now;
  }
  // The plug-in takes whole seconds: a part of one is rounded up, never down to a moment
  // before the event (a birthday's greeting at 23:59:59 of the day before).
  constexpr std::int64_t second = TimeSpan::kTicksPerSecond;
  span = TimeSpan::FromTicks((span.Ticks() + second - 1) / second * second);
  LocalNotification::Of(engine()).AddTime_Notification(eventKey, 0, span.Days(), span.Hours(), span.Minutes(),
                                                       span.Seconds(), eventBody, std::string(kSound));
}

std::optional<std::string> AlarmManager::BirthdayDate() const {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (status.birthday_month == 0 || status.birthday_day == 0) return std::nullopt;
  return std::to_string(status.birthday_month) + ":" + std::to_string(status.birthday_day) + ":00:00:00";
}

void AlarmManager::ScheduleBirthday(const TableText& texts) {
  const std::optional<std::string> date = BirthdayDate();
  const std::string key = KeyOf(kBirthdayPrefix);
  if (!date || !texts.ContainsKey(key)) return;
  CreateEventNotification(*date, std::string(NotificationValue::BIRTHDAY_NOTIFICATION_KEY), texts.GetText(key));
}

void AlarmManager::Eventnotification() {
  const TableText* texts = Texts();
  if (!texts) return;
  for (const EventDay& event : kSeasonalEvents) {
    const std::string key = KeyOf(event.keyPrefix);
    if (texts->ContainsKey(key)) CreateEventNotification(event.date, std::string(event.id), texts->GetText(key));
  }
  if (const std::string key = KeyOf(kNeglectPrefix); texts->ContainsKey(key)) {
    const DateTime now = ServerNow();
    const TimeSpan span = Def_ServerTime(now.AddDays(kNeglectDays));
    LocalNotification::Of(engine()).AddTime_Notification(std::string(NotificationValue::NEGLECT_NOTIFICATION_KEY), 0,
                                                         span.Days(), span.Hours(), span.Minutes(), span.Seconds(),
                                                         texts->GetText(key), std::string(kSound));
  }
  ScheduleBirthday(*texts);
}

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
  if (BirthdayDate()) cancel(kBirthdayPrefix, NotificationValue::BIRTHDAY_NOTIFICATION_KEY);
}

void AlarmManager::BirthdayNotification() {
  const UserInformationRepository* user = User();
  if (!user || !EventNotificationsOn(*user)) return;
  if (const TableText* texts = Texts()) ScheduleBirthday(*texts);
}

void AlarmManager::OnEnable() {
  focus_ = engine().applicationFocus.Connect([this](bool focused) { OnFocus(focused); });
}

void AlarmManager::OnDisable() { focus_.Disconnect(); }

void AlarmManager::OnFocus(bool focused) {
  const UserInformationRepository* user = User();
  if (!user || user->progress != TutorialProgress::FirstStart) return;
  if (focused) {
    LocalNotification::Of(engine()).RemoveALLComplet_Notification();
    return;
  }
  if (EventNotificationsOn(*user)) Eventnotification();
}

}  // namespace nk
