/*
 * Turns Java-style plug-in calls into a schedule of notifications and alarms kept in a JSON file,
 * and delivers the entries as they fall due. CallStatic finds the method in kMethods, runs it on
 * one reading of the clock and applies the Outcome it returns: schedule, cancel or clear. A
 * per-frame timer calls DeliverDue, which moves repeats to their next moment, saves, and only then
 * shows what was due. The file lock decides whether the app or the resident notifier delivers, and
 * a side that takes it later reloads the file first.
 */
#include "platform/device/DesktopNotificationBridge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/DateTime.h"

namespace nk {
namespace {

using Kind = ScheduledNotification::Kind;
using Repeat = ScheduledNotification::Repeat;
using Weekdays = std::array<int, 7>;

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// The wall clock as the device's local reading, and back.
struct LocalTime {
  // Minutes ahead of UTC: with 540, a local 09:00 is 00:00 UTC.
  int offsetMinutes = 0;
  DateTime At(std::int64_t unixMicros) const { return DateTime::LocalFromUnixMicros(unixMicros, offsetMinutes); }
  std::int64_t Micros(const DateTime& local) const {
    return local.ToUnixMicros() - static_cast<std::int64_t>(offsetMinutes) * 60 * kMicrosPerSecond;
  }
};

// Refuses 24:00 instead of letting AddHours carry it into the next day.
void CheckClock(const JavaCall& call, int hour, int minute) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
    throw JavaException(fmt::format("{}: {}:{} is no time of day", call.method, hour, minute));
}

Weekdays ReadWeekdays(const JavaCall& call, std::size_t index) {
  const auto& flags = call.Arg<std::vector<std::int32_t>>(index);
  if (flags.size() != 7) throw JavaException(fmt::format("{}: {} weekday flags, expected 7", call.method, flags.size()));
  Weekdays weekdays{};
  for (std::size_t i = 0; i < 7; ++i) weekdays[i] = flags[i] != 0 ? 1 : 0;
  return weekdays;
}

// The first moment after now at the local time of day of `base` on a flagged weekday,
// starting with base's own day.
std::optional<std::int64_t> NextWeekday(const LocalTime& local, DateTime base, const Weekdays& weekdays,
                                        std::int64_t now) {
  // Eight steps, so base's own weekday comes up twice: with only Monday flagged, base Monday 07:00
  // and now Monday 08:00, step 0 is past and step 7 gives next Monday.
  for (int k = 0; k <= 7; ++k) {
    const DateTime candidate = base.AddDays(k);
    const int weekday = static_cast<int>(candidate.DayOfWeekValue());
    const std::int64_t due = local.Micros(candidate);
    if (weekdays[static_cast<std::size_t>(weekday)] && due > now) return due;
  }
  // Reached when no day is flagged, or when base lies so far back that all eight candidates have
  // passed.
  return std::nullopt;
}

// The next moment after now on month/day at hour:minute local time, this year or later.
std::int64_t NextDate(const JavaCall& call, const LocalTime& local, int month, int day, int hour, int minute,
                      std::int64_t now) {
  CheckClock(call, hour, minute);
  if (month < 1 || month > 12 || day < 1 || day > 31)
    throw JavaException(fmt::format("{}: {}/{} is no date", call.method, month, day));
  const int year = local.At(now).Year();
  // Eight years always hold a 29 February.
  for (int y = year; y <= year + 8; ++y) {
    // A day the month lacks skips that year: 2/29 waits for a leap year, while 4/31 fits none and
    // reaches the throw below.
    if (day > DateTime::DaysInMonth(y, month)) continue;
    const std::int64_t due = local.Micros(DateTime(y, month, day, hour, minute, 0));
    if (due > now) return due;
  }
  throw JavaException(fmt::format("{}: {}/{} is no date", call.method, month, day));
}

// The parts are summed before the sign is dropped, so -1 h and -30 min give 5400 s. The direction
// comes from the caller's separate flag.
std::int64_t SpanMicros(int hours, int minutes, int seconds) {
  const std::int64_t total = static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
  return std::abs(total) * kMicrosPerSecond;
}

// What a call does to the schedule.
struct CancelId {
  std::string id;
};
struct ClearShown {};
using Outcome = std::variant<ScheduledNotification, CancelId, ClearShown>;

// A call with the clock read once for it.
struct Context {
  // Held by reference, so a Context must not outlive the call it was built for.
  const JavaCall& call;
  LocalTime local;
  std::int64_t now;

  const std::string& Text(std::size_t index) const { return call.Arg<std::string>(index); }
  int Int(std::size_t index) const { return call.Arg<std::int32_t>(index); }
  // The indexes are parameters because the plug-in's methods order their arguments differently.
  // The method name is kept so that DeliverDue can name it in errors when it works out a repeat.
  ScheduledNotification Entry(std::size_t idIndex, std::size_t textIndex, std::size_t soundIndex, Kind kind) const {
    ScheduledNotification n;
    n.id = Text(idIndex);
    n.text = Text(textIndex);
    n.sound = Text(soundIndex);
    n.kind = kind;
    n.method = call.method;
    return n;
  }
  // Today's date at hour:minute local time.
  DateTime TodayAt(int hour, int minute) const {
    CheckClock(call, hour, minute);
    return local.At(now).Date().AddHours(hour).AddMinutes(minute);
  }
};

// (id, text, seconds, sound)
Outcome SendNotification(const Context& c) {
  ScheduledNotification n = c.Entry(0, 1, 3, Kind::Notification);
  // Fractions count: 1.5 becomes 1,500,000 µs. With zero or less the entry is due at the next
  // DeliverDue.
  n.dueUnixMicros = c.now + static_cast<std::int64_t>(c.call.Arg<double>(2) * kMicrosPerSecond);
  return n;
}

// (id, text, month, day, hour, minute, sound)
template <Repeat repeat>
Outcome SetCalender(const Context& c) {
  ScheduledNotification n = c.Entry(0, 1, 6, Kind::Notification);
  // Stored as given, so a yearly repeat on 2/29 looks for its real date again each time.
  n.month = c.Int(2);
  n.day = c.Int(3);
  n.dueUnixMicros = NextDate(c.call, c.local, n.month, n.day, c.Int(4), c.Int(5), c.now);
  n.repeat = repeat;
  return n;
}

// (id, text, hour, minute, sound, snooze)
Outcome SetAlarm(const Context& c) {
  ScheduledNotification n = c.Entry(0, 1, 4, Kind::Alarm);
  const DateTime today = c.TodayAt(c.Int(2), c.Int(3));
  n.snooze = c.Int(5);
  // At 08:00 an alarm for 07:30 goes to tomorrow; so does one for exactly now.
  n.dueUnixMicros = c.local.Micros(today) > c.now ? c.local.Micros(today) : c.local.Micros(today.AddDays(1));
  return n;
}

// (id, weekday flags, text, hour, minute, sound, snooze)
Outcome SetAlarmRepeat(const Context& c) {
  ScheduledNotification n = c.Entry(0, 2, 5, Kind::Alarm);
  n.weekdays = ReadWeekdays(c.call, 1);
  const DateTime today = c.TodayAt(c.Int(3), c.Int(4));
  n.snooze = c.Int(6);
  n.repeat = Repeat::Weekly;
  const auto due = NextWeekday(c.local, today, n.weekdays, c.now);
  // A cancel rather than no action, so an earlier alarm under the same id goes too.
  if (!due) return CancelId{n.id};  // no weekday flagged: nothing rings
  n.dueUnixMicros = *due;
  return n;
}

// (id, text, not negative, hours, minutes, seconds, sound, snooze): the span from now.
Outcome SetAlarmServer(const Context& c) {
  ScheduledNotification n = c.Entry(0, 1, 6, Kind::Alarm);
  // Size and direction arrive apart: 2 h with this false means two hours ago, so the alarm rings
  // 22 h from now.
  const bool notNegative = c.call.Arg<bool>(2);
  const std::int64_t span = SpanMicros(c.Int(3), c.Int(4), c.Int(5));
  n.snooze = c.Int(7);
  // A moment already past today rings at the same time tomorrow.
  n.dueUnixMicros = notNegative ? c.now + span : c.now - span + kMicrosPerDay;
  return n;
}

// (id, weekday flags, text, not negative, today's weekday 1 to 7, hours, minutes, seconds,
// sound, snooze)
Outcome SetAlarmRepeatServer(const Context& c) {
  ScheduledNotification n = c.Entry(0, 2, 8, Kind::Alarm);
  const Weekdays serverDays = ReadWeekdays(c.call, 1);
  const bool notNegative = c.call.Arg<bool>(3);
  const int todayWeek = c.Int(4);
  if (todayWeek < 1 || todayWeek > 7)
    throw JavaException(fmt::format("{}: weekday {} is not 1 to 7", c.call.method, todayWeek));
  const std::int64_t span = SpanMicros(c.Int(5), c.Int(6), c.Int(7));
  n.snooze = c.Int(9);
  n.repeat = Repeat::Weekly;
  // The flags follow the caller's weekday of today; store them by the device's.
  const DateTime ring = c.local.At(notNegative ? c.now + span : c.now - span);
  const int deviceToday = static_cast<int>(c.local.At(c.now).DayOfWeekValue());
  // The device's today takes flag todayWeek - 1. With deviceToday 3 and todayWeek 5, d = 3 reads
  // flag 4 and d = 0 reads 15 % 7 = 1. Adding 14 keeps the sum from going negative before the
  // remainder.
  for (int d = 0; d < 7; ++d)
    n.weekdays[static_cast<std::size_t>(d)] = serverDays[static_cast<std::size_t>((d - deviceToday + todayWeek - 1 + 14) % 7)];
  // The search starts on the ring's own day: a ring two hours ago is past at the first step and
  // moves to the next flagged day, at most a week on.
  const auto due = NextWeekday(c.local, ring, n.weekdays, c.now);
  if (!due) return CancelId{n.id};
  n.dueUnixMicros = *due;
  return n;
}

// (id, text, months, days, hours, minutes, seconds, sound): that much after now.
Outcome AddTime(const Context& c) {
  ScheduledNotification n = c.Entry(0, 1, 7, Kind::Notification);
  // Steps on the local calendar, largest unit first; another order could land on a different day.
  const DateTime due =
      c.local.At(c.now).AddMonths(c.Int(2)).AddDays(c.Int(3)).AddHours(c.Int(4)).AddMinutes(c.Int(5)).AddSeconds(c.Int(6));
  n.dueUnixMicros = c.local.Micros(due);
  return n;
}

// (id, two texts the desktop does not need)
Outcome CancelById(const Context& c) {
  c.Text(1);
  c.Text(2);
  return CancelId{c.Text(0)};
}

// (id, two texts, a count the desktop does not need)
Outcome CancelAlarmAll(const Context& c) {
  // Ends in CancelById, so it removes just the one id it is given.
  c.Int(3);
  return CancelById(c);
}

Outcome NotificationViewCancelAll(const Context&) { return ClearShown{}; }

struct Method {
  std::string_view name;
  // Checked before run is called, so the handlers can index their arguments directly.
  std::size_t argCount;
  Outcome (*run)(const Context&);
};

// The plug-in's methods, spelt as the Java class spells them.
constexpr Method kMethods[] = {
    {"SendNotification", 4, SendNotification},
    {"SetCalender", 7, SetCalender<Repeat::Once>},
    {"SetCAalenderRepeat", 7, SetCalender<Repeat::Yearly>},
    {"SetAlarm", 6, SetAlarm},
    {"SetAlarmRepeat", 7, SetAlarmRepeat},
    {"SetAlarm_Server", 8, SetAlarmServer},
    {"SetAlarmRepeat_Server", 10, SetAlarmRepeatServer},
    {"AddTime", 8, AddTime},
    {"CancelNotification", 3, CancelById},
    {"CancelAlarm", 3, CancelById},
    {"CancelAlarmAll", 4, CancelAlarmAll},
    {"NotificationViewCancelAll", 0, NotificationViewCancelAll},
};

}  // namespace

// The app tries to take the lock here and keeps it; the resident side takes it only around a
// delivery. The schedule is loaded either way, so DeliverDue has entries to test.
DesktopNotificationBridge::DesktopNotificationBridge(Engine& engine, std::filesystem::path file, DesktopService desktop,
                                                     ScheduleRole role)
    : engine_(engine), file_(std::move(file)), desktop_(std::move(desktop)), role_(role), lock_(file_) {
  if (role_ == ScheduleRole::App && !lock_.TryLock())
    Log::Info("Notification schedule: the notifier is delivering; the app delivers once it has finished");
  Load();
  // Taken after Load, which may itself move a broken file away.
  stamp_ = Stamp();
  // The connection is kept as a member because dropping it ends the callback.
  everyFrame_ = engine_.timers().EveryFrame([this] { DeliverDue(); });
}

// None stands for a file that cannot be examined, such as a missing one; two of them compare
// equal, so a file that stays missing causes no reload.
std::optional<std::filesystem::file_time_type> DesktopNotificationBridge::Stamp() const {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file_, error);
  if (error) return std::nullopt;
  return time;
}

// A lock gained late means another process may have delivered entries and rewritten the file, so
// the list is read again. With the lock already held, memory is taken as current.
bool DesktopNotificationBridge::Hold() {
  if (lock_.held()) return true;
  if (!lock_.TryLock()) return false;
  Load();
  return true;
}

void DesktopNotificationBridge::FollowFile() {
  const double now = engine_.clock().MonotonicSeconds();
  // Looks at most once a second, by the monotonic clock, so changing the wall clock does not
  // disturb it. A negative lastLook_ means no look yet.
  if (lastLook_ >= 0 && now - lastLook_ < 1) return;
  lastLook_ = now;
  const auto stamp = Stamp();
  if (stamp == stamp_) return;
  stamp_ = stamp;
  // Load returns early and leaves the list alone when the file is gone, so old entries must be
  // cleared first.
  scheduled_.clear();
  Load();
}

std::int64_t DesktopNotificationBridge::NowMicros() const { return engine_.clock().UnixMicros(); }

void DesktopNotificationBridge::CallStatic(const JavaCall& call) {
  if (call.className != kClassName) throw JavaException("java.lang.ClassNotFoundException: " + call.className);
  const auto* method = std::find_if(std::begin(kMethods), std::end(kMethods),
                                    [&](const Method& m) { return m.name == call.method; });
  if (method == std::end(kMethods))
    throw JavaException("java.lang.NoSuchMethodError: " + call.className + "." + call.method);
  call.ExpectArgCount(method->argCount);
  struct Apply {
    DesktopNotificationBridge& self;
    void operator()(ScheduledNotification& entry) const { self.Schedule(std::move(entry)); }
    void operator()(const CancelId& cancel) const { self.Cancel(cancel.id); }
    void operator()(ClearShown) const { self.shown_.clear(); }
  };
  // Handlers only return an Outcome, so one that throws on a bad argument leaves the schedule
  // untouched.
  Outcome outcome = method->run(Context{call, LocalTime{engine_.clock().UtcOffsetMinutes()}, NowMicros()});
  std::visit(Apply{*this}, outcome);
}

void DesktopNotificationBridge::Schedule(ScheduledNotification entry) {
  // Must come before the edit: gaining the lock reloads the list, which would drop an entry added
  // earlier.
  if (role_ == ScheduleRole::App) Hold();
  // An id has one entry at most, so scheduling it again replaces the old one.
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.id == entry.id; });
  scheduled_.push_back(std::move(entry));
  Save();
}

void DesktopNotificationBridge::Cancel(const std::string& id) {
  if (role_ == ScheduleRole::App) Hold();
  const auto removed = std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.id == id; });
  if (removed > 0) Save();
}

void DesktopNotificationBridge::DeliverDue() {
  if (role_ == ScheduleRole::Resident) FollowFile();
  const std::int64_t now = NowMicros();
  // Asked again after a reload, because the file may no longer hold what seemed due.
  auto anyDue = [&] {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.dueUnixMicros <= now; });
  };
  if (!anyDue()) return;
  if (role_ == ScheduleRole::App) {
    // Without the lock the notifier is delivering these very entries.
    if (!Hold() || !anyDue()) return;
  } else {
    // The app is open: it delivers. Otherwise the file as it stands now decides.
    if (!lock_.TryLock()) return;
    // FollowFile looks only once a second, so the list in memory may be behind the file.
    scheduled_.clear();
    Load();
    if (!anyDue()) {
      lock_.Unlock();
      return;
    }
  }
  const LocalTime local{engine_.clock().UtcOffsetMinutes()};
  std::vector<ScheduledNotification> due;
  std::vector<ScheduledNotification> kept;
  // Moves the entries out; scheduled_ holds emptied ones until it is replaced by kept below.
  for (ScheduledNotification& n : scheduled_) (n.dueUnixMicros <= now ? due : kept).push_back(std::move(n));
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.dueUnixMicros < b.dueUnixMicros; });
  for (const ScheduledNotification& n : due) {
    // Repeats go on from their next moment after now; missed ones are not made up.
    if (n.repeat == Repeat::Weekly) {
      const DateTime at = local.At(n.dueUnixMicros);
      // Today is the base after a long absence: for a ring on the 1st delivered on the 20th, a
      // search from the 2nd would end at the 9th and find nothing.
      const DateTime today = local.At(now).Date() + at.TimeOfDay();
      if (auto next = NextWeekday(local, std::max(at.AddDays(1), today), n.weekdays, now)) {
        ScheduledNotification again = n;
        again.dueUnixMicros = *next;
        kept.push_back(std::move(again));
      }
    } else if (n.repeat == Repeat::Yearly) {
      // Supplies only the time of day; the date comes from the stored month and day.
      const DateTime at = local.At(n.dueUnixMicros);
      // Carries no arguments, since NextDate uses nothing but the method name, for its messages.
      JavaCall context{std::string(kClassName), n.method, {}};
      ScheduledNotification again = n;
      again.dueUnixMicros = NextDate(context, local, n.month, n.day, at.Hour(), at.Minute(), now);
      kept.push_back(std::move(again));
    }
  }
  scheduled_ = std::move(kept);
  // Saved before anything is shown, so a crash while showing does not deliver the same entries
  // again. If saving fails, that is logged and delivery goes on.
  try {
    Save();
  } catch (const JavaException& e) {
    Log::Error("Notification schedule: {}", e.what());
  }
  if (role_ == ScheduleRole::Resident) {
    // Records this side's own write, so FollowFile does not take it for a change from outside.
    stamp_ = Stamp();
    lock_.Unlock();
  }
  // Walks the local list, so a listener may schedule or cancel through the bridge without
  // disturbing the loop.
  for (const ScheduledNotification& n : due) {
    Log::Info("Notification {}: {}", n.id, n.text);
    shown_.push_back(n);
    if (desktop_) desktop_(n);
    delivered.Invoke(n);
  }
}

void DesktopNotificationBridge::Load() {
  std::error_code error;
  // A missing file is no error: nothing has been saved yet, and the list stays as it is.
  if (!std::filesystem::exists(file_, error)) return;
  try {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Without exceptions, broken JSON gives a discarded value, which is no object and so takes the
    // same throw as a wrong shape.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("scheduled") || !json["scheduled"].is_array())
      throw std::runtime_error("is not a schedule");
    // Filled apart from scheduled_, so one bad entry cannot leave half a schedule behind.
    std::vector<ScheduledNotification> loaded;
    for (const nlohmann::json& item : json["scheduled"]) loaded.push_back(ScheduledNotification::FromJson(item));
    scheduled_ = std::move(loaded);
  } catch (const std::exception& e) {
    // Moved aside so that the next Save does not overwrite the unreadable schedule.
    std::filesystem::path aside = file_;
    aside += ".broken";
    std::filesystem::rename(file_, aside, error);
    Log::Error("The notification schedule {} {}; it was moved to {} and the schedule starts empty", file_.string(),
               e.what(), error ? std::string("(could not be moved)") : aside.string());
  }
}

void DesktopNotificationBridge::Save() const {
  nlohmann::json list = nlohmann::json::array();
  for (const ScheduledNotification& n : scheduled_) list.push_back(n.ToJson());
  // Invalid UTF-8 in a text is replaced rather than thrown on, so one bad entry cannot block every
  // save.
  const std::string text = nlohmann::json{{"scheduled", list}}.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::error_code error;
  // The error is not checked here, as a folder that is still missing makes the write below fail.
  std::filesystem::create_directories(file_.parent_path(), error);
  try {
    WriteFileAtomically(file_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const std::system_error& e) {
    // Turned into the exception type that DeliverDue catches and that CallStatic already throws
    // for bad calls.
    throw JavaException(std::string("the notification schedule cannot be written: ") + e.what());
  }
}

}  // namespace nk
