/*
 * Checks how alarm slots turn into notification plug-in calls, how they ring inside the app, and
 * how they are read from and sent to the server. AlarmManagerTest builds a real engine whose
 * notification bridge records its calls; a test writes slots and moments, runs the manager, and
 * compares the recorded JavaCalls with worked values. A slot's state is split: its switch, time
 * text and weekdays sit in alarmCallTimes, its next moment in user().alarmTimes, so the arming and
 * ringing tests set both. AlarmRingTest adds a call dialog that notes its parameters and drives
 * the manager frame by frame. The server's now has to be set before the step under test, and the
 * recorder cleared before a fresh count.
 */
#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmItem.h"
#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/AlarmTopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Now.h"
#include "platform/device/NotificationBridge.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/kit/SceneKit.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

using Ints = std::vector<std::int32_t>;

// Forces the string alternative of JavaValue, since the expected argument lists mix strings with
// bools, ints and weekday arrays.
JavaValue S(std::string text) { return text; }

// Calls are compared whole, so the class name, the method, and the type and order of the arguments
// all have to match.
JavaCall Plugin(const char* method, std::vector<JavaValue> args) {
  return JavaCall{"jp.co.brannik.plugin.LocalNotificationController", method, std::move(args)};
}

// The text table of companion 2: every event but Halloween.
constexpr const char* kTexts =
    "key,value\r\n"
    "push_notification_alarm,アラームの時間です \r\n"
    "push_notification_wakeup,おはよう！起きる時間だよ \r\n"
    "push_notification_new_year_2,あけましておめでとう\r\n"
    "push_notification_valentine_2,チョコ、用意したよ\r\n"
    "push_notification_white_day_2,お返し、ありがとう\r\n"
    "push_notification_april_fool_2,今日はうそをついてもいい日\r\n"
    "push_notification_christmas_2,メリークリスマス\r\n"
    "push_notification_year_end_2,今年もありがとう\r\n"
    "push_notification_neglect_2,最近会えなくてさみしいな\r\n"
    "push_notification_birthday_2,お誕生日おめでとう！\r\n";

class AlarmManagerTest : public ::testing::Test {
 protected:
  // The data folder is set before the repositories exist, so what they save lands in the temporary
  // folder. The recorder is cleared last, so calls made during set-up never count in a test.
  AlarmManagerTest() {
    SettingsService::Of(engine).settings.dataFolder = folder.path().string();
    Scene& scene = engine.scenes().active();
    repositories = &scene.CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
    // The table is handed over encrypted, the form in which DataTableManager takes its file. The
    // loader below holds its own copy of the bytes and can outlive this constructor.
    const std::vector<std::uint8_t> file = Encryption::Of(engine).EncryptStringToBytes(kTexts);
    DataTableManager::Create(scene, [file] { return file; });
    manager = &scene.CreateObject("AlarmManager").AddComponent<AlarmManager>();
    engine.Step(1.0 / 60);
    UserStatusManager::Of(engine).character_id = 2;
    // Tests that set no time of their own count from this moment, Saturday 14 February 2026 at
    // 11:00.
    SetServerNow(DateTime(2026, 2, 14, 11, 0, 0));
    recorder().Clear();
  }

  // The server's now, as a log-in at that moment would set it.
  void SetServerNow(DateTime now) {
    // The two times belong together: the server's moment and the local clock's reading at that
    // same moment. Setting one without the other would shift the server's now.
    UserInformationRepository& user = repositories->userInformationRepository;
    user.serverLoginTime = now;
    user.localLoginTime = LocalNow(engine.clock());
  }
  RecordingNotificationBridge& recorder() { return *NotificationBridge::Of(engine).recorder(); }
  const std::vector<JavaCall>& calls() { return recorder().calls(); }
  UserInformationRepository& user() { return repositories->userInformationRepository; }
  // A reference into the engine's own slot list, so a test's writes are what the manager sees. The
  // index counts from 0 and is not checked.
  AlarmManager::AlarmCallTime& slot(int i) { return AlarmManager::alarmCallTimes(engine)[static_cast<std::size_t>(i)]; }

  // Declared before the engine so that it is destroyed after it: the folder is still there while
  // the engine and its repositories go down.
  testing::TempFolder folder;
  Engine engine;
  RepositoryManager* repositories = nullptr;
  AlarmManager* manager = nullptr;
};

// Index i gives (31 + i) * 10000. The gap of 10000 leaves room for the further ids of one slot,
// such as 330001 to 330033 in the launch check below.
TEST_F(AlarmManagerTest, SlotIdsRunFrom310000To350000) {
  const std::vector<std::string> ids = {AlarmManager::SlotId(0), AlarmManager::SlotId(1), AlarmManager::SlotId(2),
                                        AlarmManager::SlotId(3), AlarmManager::SlotId(4)};
  EXPECT_EQ(ids, (std::vector<std::string>{"310000", "320000", "330000", "340000", "350000"}));
}

TEST_F(AlarmManagerTest, SetNotificationArmsTheActiveSlotsWhoseMomentIsAhead) {
  // Slot 0: a one-shot alarm at 7:5 tomorrow, with a snooze; slot 1 off; slot 2 a wake-up
  // alarm on Monday and Friday at 12:30 today; slot 3 on, but its moment has passed.
  slot(0) = {.isActive = 1, .time = "7:5", .isSnooze = 1, .snoozeInterval = 10};
  // The moment and the time text do different work: tomorrow's moment is what lets the slot be
  // armed, while the hours and minutes sent come from the text.
  user().alarmTimes[0] = DateTime(2026, 2, 15, 7, 5, 0);
  slot(1) = {.isActive = 0, .time = "8:00"};
  user().alarmTimes[1] = DateTime(2026, 2, 15, 8, 0, 0);
  slot(2) = {.isActive = 1, .time = "12:30", .isday = 1, .isWakeup = 1, .monday = 1, .friday = 1};
  user().alarmTimes[2] = DateTime(2026, 2, 14, 12, 30, 0);
  slot(3) = {.isActive = 1, .time = "9:00"};
  user().alarmTimes[3] = DateTime(2026, 2, 14, 9, 0, 0);

  manager->SetNotification();

  // The span always points at today's time of day: 7:05 today is 3 h 55 min ago.
  const std::vector<JavaCall> expected = {
      Plugin("SetAlarm_Server", {S("310000"), S("アラームの時間です 7:05"), false, -3, -55, 0, S("alarm"), 10}),
      Plugin("SetAlarmRepeat_Server", {S("330000"), Ints{0, 1, 0, 0, 0, 1, 0}, S("おはよう！起きる時間だよ 12:30"), true,
                                       7, 1, 30, 0, S("alarm"), 0}),
  };
  // The repeat call carries the weekdays Sunday first, and 1 h 30 min from 11:00 to 12:30. The
  // bool is the slot's wake-up flag, which also picks the greeting. The last argument is the
  // snooze interval: 10 for slot 0, and 0 for slot 2, which has no snooze. The stored "7:5" reads
  // 7:05 in the text.
  EXPECT_EQ(calls(), expected);
  ASSERT_TRUE(repositories->cacheRepository.alarmBody);
  // One entry per slot, with an empty text for a slot that was not armed. The position matters
  // because CancelSlot looks the text up by slot index.
  EXPECT_EQ(*repositories->cacheRepository.alarmBody,
            (std::vector<std::string>{"アラームの時間です 7:05", "", "おはよう！起きる時間だよ 12:30", "", ""}));

  // The texts are saved, so that a later launch can cancel under them.
  repositories->cacheRepository.alarmBody.reset();
  // The texts in memory were dropped just before, so what is checked below can only come from the
  // saved cache.
  repositories->LoadCache();
  ASSERT_TRUE(repositories->cacheRepository.alarmBody);
  EXPECT_EQ((*repositories->cacheRepository.alarmBody)[2], "おはよう！起きる時間だよ 12:30");
}

TEST_F(AlarmManagerTest, ASlotWithoutATimeOfDayIsNotArmed) {
  // No text, no minutes, an hour and a minute out of range, letters, and a third part. The last is
  // refused even though the server may send seconds; AlarmRecord::ReadList cuts those off, as its
  // test below shows.
  for (const char* time : {"", "7", "25:00", "7:60", "a:b", "7:05:00"}) {
    slot(0) = {.isActive = 1, .time = time};
    // The moment is ahead and the slot is on, so the time text alone keeps the slot from being
    // armed.
    user().alarmTimes[0] = DateTime(2026, 2, 15, 7, 5, 0);
    manager->SetNotification();
    EXPECT_TRUE(calls().empty()) << time;
  }
}

TEST_F(AlarmManagerTest, CancelSlotNamesTheTextTheSlotWasArmedWith) {
  // No texts kept at all (a new phone after a take-over), fewer than five, and all five.
  manager->CancelSlot(4);
  // One entry covers both sides of the lookup: slot 3 lies past the end and is cancelled under an
  // empty text, slot 0 finds "a".
  repositories->cacheRepository.alarmBody = std::vector<std::string>{"a"};
  manager->CancelSlot(3);
  manager->CancelSlot(0);
  repositories->cacheRepository.alarmBody = std::vector<std::string>{"", "", "", "", "起きて 6:30"};
  manager->CancelSlot(4);
  const std::vector<JavaCall> expected = {
      Plugin("CancelAlarmAll", {S("350000"), S(""), S("alarm"), 5}),
      Plugin("CancelAlarmAll", {S("340000"), S(""), S("alarm"), 5}),
      Plugin("CancelAlarmAll", {S("310000"), S("a"), S("alarm"), 5}),
      Plugin("CancelAlarmAll", {S("350000"), S("起きて 6:30"), S("alarm"), 5}),
  };
  EXPECT_EQ(calls(), expected);
}

TEST_F(AlarmManagerTest, CancelActiveSlotsCancelsOnlySwitchedOnSlots) {
  slot(1).isActive = 1;
  // A 2 counts as switched on here, unlike in AlarmTopManager::Summary, which lists a slot only at
  // 1.
  slot(4).isActive = 2;
  manager->CancelActiveSlots();
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(std::get<std::string>(calls()[0].args[0]), "320000");
  EXPECT_EQ(std::get<std::string>(calls()[1].args[0]), "350000");
  EXPECT_TRUE(manager->IsSlotActive(1));
  EXPECT_FALSE(manager->IsSlotActive(0));
  // Index 5 is one past the last slot and answers false instead of reading beyond the list.
  EXPECT_FALSE(manager->IsSlotActive(5));
}

TEST_F(AlarmManagerTest, EventDatesFallInThisYearOrTheNext) {
  struct Case {
    DateTime now;
    const char* eventday;
    std::vector<int> dayHourMinuteSecond;
  };
  // The date reads month:day:hour:minute:second. A moment equal to now still belongs to this year
  // and gives a span of zero; one second later it belongs to the next, 365 days less a second,
  // which is 364 days 23:59:59. With 10:59:00.300 the rest until 12:00 is 1:00:59.7 and is rounded
  // up to 1:01:00.
  const std::vector<Case> cases = {
      {DateTime(2026, 2, 14, 11, 0, 0), "2:14:12:00:00", {0, 1, 0, 0}},
      // Past this year: 14 February 2027 at 12:00.
      {DateTime(2026, 2, 14, 13, 0, 0), "2:14:12:00:00", {364, 23, 0, 0}},
      {DateTime(2026, 1, 1, 9, 0, 0), "1:1:10:00:00", {0, 1, 0, 0}},
      {DateTime(2026, 1, 1, 10, 0, 0), "1:1:10:00:00", {0, 0, 0, 0}},
      {DateTime(2026, 1, 1, 10, 0, 1), "1:1:10:00:00", {364, 23, 59, 59}},
      // A part of a second before the moment counts as a whole one, so the notification never
      // comes on the day before.
      {DateTime(2026, 12, 23, 23, 59, 59, 700), "12:24:00:00:00", {0, 0, 0, 1}},
      {DateTime(2026, 2, 14, 10, 59, 0, 300), "2:14:12:00:00", {0, 1, 1, 0}},
      // 29 February falls on the 28th in 2026, and on the 29th in the leap year 2028.
      {DateTime(2026, 2, 1, 0, 0, 0), "2:29:00:00:00", {27, 0, 0, 0}},
      {DateTime(2028, 2, 1, 0, 0, 0), "2:29:00:00:00", {28, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the single call checked below belongs to this date.
    recorder().Clear();
    SetServerNow(c.now);
    manager->CreateEventNotification(c.eventday, "214120000", "body");
    ASSERT_EQ(calls().size(), 1u) << c.eventday;
    const auto& d = c.dayHourMinuteSecond;
    EXPECT_EQ(calls()[0], Plugin("AddTime", {S("214120000"), S("body"), 0, d[0], d[1], d[2], d[3], S("alarm")}))
        << ToString(c.now);
  }
}

TEST_F(AlarmManagerTest, AnEventDateThatDoesNotReadSchedulesNothing) {
  // Too few parts, month 13, 31 April, hour 24 and letters are all refused. Only 29 February is
  // moved to an earlier day, as in the cases above; 31 April is not pulled back to the 30th.
  for (const char* day : {"", "2:14", "2:14:12:00", "13:1:00:00:00", "4:31:00:00:00", "2:14:24:00:00", "a:b:c:d:e"}) {
    manager->CreateEventNotification(day, "1", "body");
    EXPECT_TRUE(calls().empty()) << day;
  }
}

// The text keys end in the companion's id, here 2, and an event without a row for that id is
// skipped rather than sent with an empty text.
TEST_F(AlarmManagerTest, EventnotificationSchedulesEveryEventTheTextTableHasForTheCompanion) {
  UserStatusManager::Of(engine).birthday_month = 6;
  UserStatusManager::Of(engine).birthday_day = 3;
  manager->Eventnotification();
  std::vector<std::string> ids;
  for (const JavaCall& call : calls()) {
    EXPECT_EQ(call.method, "AddTime");
    ids.push_back(std::get<std::string>(call.args[0]));
  }
  // No Halloween row for companion 2.
  EXPECT_EQ(ids, (std::vector<std::string>{"11100000", "214120000", "314150000", "4190000", "1224200000",
                                           "1231210000", "7000000", "11000000"}));
  // The reminder has no calendar date: it is a fixed span of 7 days from now. For the birthday
  // below, 13 hours lead to midnight of 15 February; from there it is 14 days to 1 March, then 31
  // + 30 + 31 to 1 June and 2 more, 108 in all.
  EXPECT_EQ(calls()[6], Plugin("AddTime", {S("7000000"), S("最近会えなくてさみしいな"), 0, 7, 0, 0, 0, S("alarm")}));
  // 3 June at 00:00 from 14 February 11:00.
  EXPECT_EQ(calls()[7], Plugin("AddTime", {S("11000000"), S("お誕生日おめでとう！"), 0, 108, 13, 0, 0, S("alarm")}));

  recorder().Clear();
  // The month stays 6, so a day of 0 alone is enough to drop the birthday, and the other seven
  // calls are unaffected.
  UserStatusManager::Of(engine).birthday_day = 0;
  manager->Eventnotification();
  EXPECT_EQ(calls().size(), 7u) << "no birthday without a whole birthday";
}

// Cancelling walks the same events as scheduling and passes both id and text, so it depends on the
// same companion id and birthday being set. Halloween is skipped here too.
TEST_F(AlarmManagerTest, DeleatEventNotificationCancelsUnderTheTexts) {
  manager->DeleatEventNotification();
  EXPECT_EQ(calls().size(), 7u) << "six seasonal events and the reminder; no birthday is set";
  EXPECT_EQ(calls()[0], Plugin("CancelNotification", {S("11100000"), S("あけましておめでとう"), S("alarm")}));
  EXPECT_EQ(calls()[6], Plugin("CancelNotification", {S("7000000"), S("最近会えなくてさみしいな"), S("alarm")}));

  recorder().Clear();
  UserStatusManager::Of(engine).birthday_month = 6;
  UserStatusManager::Of(engine).birthday_day = 3;
  manager->DeleatEventNotification();
  // Asserted rather than expected, because the next line reads the eighth call.
  ASSERT_EQ(calls().size(), 8u);
  EXPECT_EQ(calls()[7], Plugin("CancelNotification", {S("11000000"), S("お誕生日おめでとう！"), S("alarm")}));
}

// The birthday greeting follows the settings' switches like every event notification: a
// birthday set with the event switch off (or all notifications off) schedules nothing,
// also when the app then leaves the screen.
TEST_F(AlarmManagerTest, TheBirthdayFollowsTheAllAndTheEventSwitch) {
  UserStatusManager::Of(engine).birthday_month = 6;
  UserStatusManager::Of(engine).birthday_day = 3;
  // The focus hook below does nothing before this tutorial step, so without it the focus half of
  // the test could not see any scheduling.
  user().progress = TutorialProgress::FirstStart;
  struct Case {
    int all, event;
    bool scheduled;
  };
  for (const Case c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}, Case{0, 0, false}}) {
    recorder().Clear();
    user().allNotification = c.all;
    user().messageNotificaiton = c.event;
    manager->BirthdayNotification();
    const bool birthday = calls().size() == 1 && std::get<std::string>(calls()[0].args[0]) == "11000000";
    EXPECT_EQ(birthday, c.scheduled) << "all " << c.all << " event " << c.event;

    recorder().Clear();
    engine.SetFocused(false);
    // On losing focus all events are scheduled, not just the birthday, so the check is whether
    // there was any call at all. With either switch off there must be none.
    EXPECT_EQ(!calls().empty(), c.scheduled) << "focus lost, all " << c.all << " event " << c.event;
  }
}

// Before the last step neither losing nor gaining focus reaches the plug-in. At that step, gaining
// focus clears the notifications shown, and losing it schedules the six seasonal events and the
// reminder, seven calls without a birthday.
TEST_F(AlarmManagerTest, TheFocusHookActsOnlyAtTheLastTutorialStep) {
  user().progress = TutorialProgress::HomeTutorial;
  engine.SetFocused(false);
  engine.SetFocused(true);
  EXPECT_TRUE(calls().empty());

  user().progress = TutorialProgress::FirstStart;
  engine.SetFocused(true);
  EXPECT_EQ(calls(), (std::vector<JavaCall>{Plugin("NotificationViewCancelAll", {})}));
  recorder().Clear();
  engine.SetFocused(false);
  EXPECT_EQ(calls().size(), 7u);
}


// Days of February 2026: the 14th is a Saturday, the 18th a Wednesday.
constexpr int kSat14 = 14, kTue17 = 17, kWed18 = 18, kThu19 = 19, kSat21 = 21;

// Builds a repeating slot from flags given Sunday first. It sets neither the switch nor the time,
// so ring tests add those. With no flag set, the slot still repeats but has no day to ring on.
AlarmManager::AlarmCallTime Weekly(std::array<int, 7> flags) {
  AlarmManager::AlarmCallTime s;
  s.isday = 1;
  s.sunday = flags[0], s.monday = flags[1], s.tuesday = flags[2], s.wednesday = flags[3];
  s.thursday = flags[4], s.friday = flags[5], s.saturday = flags[6];
  return s;
}

// The next ring after a ring moment: the first flagged date after the moment's date, moved on
// while it is not after now. A moment left at or before now would ring again and again.
TEST(AlarmCallTimeTest, NextCallDayCountsFromTheMomentsOwnDateToARingAfterNow) {
  struct Case {
    const char* what;
    std::array<int, 7> flags;  // Sunday first
    int hour, minute;
    DateTime moment, now;
    // Days counted from the moment's date, not from now. For the moment weeks behind, 1 January
    // plus 53 days is Monday 23 February, the first flagged day after Wednesday the 18th.
    int addDay;
  };
  const std::array<int, 7> monFri{0, 1, 0, 0, 0, 1, 0}, wed{0, 0, 0, 1, 0, 0, 0}, sun{1, 0, 0, 0, 0, 0, 0},
      none{}, daily{1, 1, 1, 1, 1, 1, 1}, mon{0, 1, 0, 0, 0, 0, 0};
  const std::vector<Case> cases = {
      {"Mon+Fri on Wednesday at the time", monFri, 7, 0, DateTime(2026, 2, kWed18, 7, 0, 0), DateTime(2026, 2, kWed18, 7, 0, 0), 2},
      {"Mon+Fri on Wednesday later", monFri, 7, 0, DateTime(2026, 2, kWed18, 7, 0, 0), DateTime(2026, 2, kWed18, 9, 0, 0), 2},
      {"only Wednesday, on Wednesday", wed, 7, 0, DateTime(2026, 2, kWed18, 7, 0, 0), DateTime(2026, 2, kWed18, 7, 30, 0), 7},
      {"only Sunday, on Saturday", sun, 7, 0, DateTime(2026, 2, kSat21, 7, 0, 0), DateTime(2026, 2, kSat21, 8, 0, 0), 1},
      {"no weekday: the next day", none, 7, 0, DateTime(2026, 2, kThu19, 7, 0, 0), DateTime(2026, 2, kThu19, 8, 0, 0), 1},
      {"no weekday on a Saturday", none, 7, 0, DateTime(2026, 2, kSat14, 7, 0, 0), DateTime(2026, 2, kSat14, 7, 0, 0), 1},
      // A 23:30 ring seen after midnight: the next is tonight's, not the one that just rang.
      {"23:30 seen at 00:10", daily, 23, 30, DateTime(2026, 2, kTue17, 23, 30, 0), DateTime(2026, 2, kWed18, 0, 10, 0), 1},
      // A moment weeks behind: the first Monday after now.
      {"a moment weeks behind", mon, 7, 0, DateTime(2026, 1, 1, 7, 0, 0), DateTime(2026, 2, kWed18, 9, 0, 0), 53},
      // The moment's own day, later than now: still the next flagged date after it.
      {"a moment still ahead", monFri, 7, 0, DateTime(2026, 2, kWed18, 7, 0, 0), DateTime(2026, 2, kWed18, 6, 59, 0), 2},
  };
  for (const Case& c : cases) {
    AlarmManager::AlarmCallTime slot = Weekly(c.flags);
    slot.nextCallDay(c.hour, c.minute, c.moment, c.now);
    EXPECT_EQ(slot.AddDay(), c.addDay) << c.what;
    // Rebuilds the ring as a caller would: the moment's date without its time of day, plus the
    // days, then the hour and minute. For 23:30 seen at 00:10 that is the 17th plus 1, so 23:30 on
    // the 18th, which is after now.
    const DateTime next = c.moment.Date().AddDays(slot.AddDay()).AddHours(c.hour).AddMinutes(c.minute);
    EXPECT_GT(next, c.now) << c.what;
    // The count starts afresh each time: the same inputs, the same answer.
    slot.nextCallDay(c.hour, c.minute, c.moment, c.now);
    EXPECT_EQ(slot.AddDay(), c.addDay) << c.what << " (again)";
  }
}

// The two kinds of slot differ when the time is exactly now: a one-shot still rings today, while a
// repeat moves to its next flagged day, from Friday the 20th to Monday the 23rd. A repeat without
// weekdays has no moment at all.
TEST(AlarmCallTimeTest, RingMomentOfAStoredSlot) {
  struct Case {
    const char* what;
    AlarmManager::AlarmCallTime slot;
    DateTime now;
    std::optional<DateTime> moment;
  };
  AlarmManager::AlarmCallTime once;
  const AlarmManager::AlarmCallTime monFri = Weekly({0, 1, 0, 0, 0, 1, 0});
  const AlarmManager::AlarmCallTime wed = Weekly({0, 0, 0, 1, 0, 0, 0});
  const AlarmManager::AlarmCallTime none = Weekly({});
  const int fri = 20, mon = 23;
  const std::vector<Case> cases = {
      {"one-shot later today", once, DateTime(2026, 2, kWed18, 6, 0, 0), DateTime(2026, 2, kWed18, 7, 0, 0)},
      {"one-shot passed today", once, DateTime(2026, 2, kWed18, 9, 30, 10), DateTime(2026, 2, kThu19, 7, 0, 0)},
      {"one-shot exactly now", once, DateTime(2026, 2, kWed18, 7, 0, 0), DateTime(2026, 2, kWed18, 7, 0, 0)},
      {"Mon+Fri on Friday before", monFri, DateTime(2026, 2, fri, 6, 0, 0), DateTime(2026, 2, fri, 7, 0, 0)},
      {"Mon+Fri on Friday after", monFri, DateTime(2026, 2, fri, 8, 0, 0), DateTime(2026, 2, mon, 7, 0, 0)},
      {"Mon+Fri on Friday exactly", monFri, DateTime(2026, 2, fri, 7, 0, 0), DateTime(2026, 2, mon, 7, 0, 0)},
      {"only Wednesday, after", wed, DateTime(2026, 2, kWed18, 8, 0, 0), DateTime(2026, 2, 25, 7, 0, 0)},
      {"no weekday", none, DateTime(2026, 2, kWed18, 8, 0, 0), std::nullopt},
  };
  // Hour and minute are passed in, so the slots above need no time text.
  for (const Case& c : cases) EXPECT_EQ(AlarmManager::RingMoment(c.slot, 7, 0, c.now), c.moment) << c.what;
}

TEST(AlarmRecordTest, RowsArePlacedByTheirSlotAndBadOnesSkipped) {
  // Numbers may arrive as strings. The rows are dropped for a slot above 5, an hour of 25, a
  // volume that is not a number, and an entry that is no object; each goes alone, without taking
  // its neighbours with it.
  const nlohmann::json reply = nlohmann::json::parse(R"({"code": 0, "alarm": [
    {"alarm_id": "2", "active_flg": "1", "alarm_time": "07:30:00", "wakeup_flg": 1, "day_flg": 1,
     "day_flg_sat": 1, "day_flg_fri": 0, "volume": "0.5", "snooze_flg": 1, "snooze_interval": 10},
    {"alarm_id": 6, "alarm_time": "08:00"},
    {"alarm_id": 3, "alarm_time": "25:00"},
    {"alarm_id": 4, "alarm_time": "08:00", "volume": "loud"},
    "not a row",
    {"alarm_id": 1, "alarm_time": "6:5", "volume": 1}
  ]})");
  const std::vector<AlarmRecord> rows = AlarmRecord::ReadList(reply);
  // The rows keep the reply's order, slot 2 before slot 1, so a reader has to go by alarm_id and
  // not by position.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].alarm_id, 2);
  EXPECT_EQ(rows[0].alarm_time, "07:30") << "the seconds are cut";
  EXPECT_EQ(rows[0].day_flg_sat, 1);
  EXPECT_EQ(rows[0].day_flg_fri, 0);
  EXPECT_DOUBLE_EQ(rows[0].volume, 0.5);
  EXPECT_EQ(rows[1].alarm_id, 1);
  // No list, an object in place of the list, and a reply that is itself an array: each gives an
  // empty result instead of an exception.
  for (const char* broken : {R"({"code": 0})", R"({"alarm": {}})", R"([])"})
    EXPECT_TRUE(AlarmRecord::ReadList(nlohmann::json::parse(broken)).empty()) << broken;
}

TEST(AlarmRecordTest, TheRequestKeepsTheServersOrderAndTwoDecimals) {
  // The volume is deliberately a float: 0.8f widened to double is about 0.80000001, so the short
  // 0.8 expected below shows that the request rounds it.
  AlarmRecord r{.alarm_id = 3, .active_flg = 1, .alarm_time = "07:05", .wakeup_flg = 1, .day_flg = 1, .day_flg_mon = 1,
                .day_flg_sun = 1, .volume = 0.8f, .snooze_flg = 1, .snooze_interval = 10};
  // The dumped text is compared, not the parsed object, which makes the order of the keys part of
  // the check.
  EXPECT_EQ(r.ToRequest().dump(),
            R"({"alarm_id":3,"active_flg":1,"alarm_time":"07:05","wakeup_flg":1,"day_flg":1,"day_flg_mon":1,)"
            R"("day_flg_tue":0,"day_flg_wed":0,"day_flg_thu":0,"day_flg_fri":0,"day_flg_sat":0,"day_flg_sun":1,)"
            R"("volume":0.8,"snooze_flg":1,"snooze_interval":10})");
  // A whole volume is still written as a decimal number, 1.0 and not 1.
  r.volume = 1;
  EXPECT_EQ(r.ToRequest()["volume"].dump(), "1.0");
}

// The call's parameters, as the call dialog would get them.
class CallRecorder final : public UIDialog {
 public:
  // One entry for each time the dialog is initialized, the wake-up flag first and then the volume,
  // so the size tells how often the call was opened.
  std::vector<std::pair<int, float>> calls;

 protected:
  void OnInitialize(const Params& param) override {
    calls.emplace_back(GetParamValue<int>(param, "WakeUp"), GetParamValue<float>(param, "Volum"));
  }
};

class AlarmRingTest : public AlarmManagerTest {
 protected:
  // The recorder is registered under the name the manager opens, so a ring ends up in it. The
  // launch check is marked as done and the tutorial as finished, which leaves the per-frame ring
  // check free to act from the first test frame.
  AlarmRingTest() {
    UIDialogManager& dialogs = kit::CreateDialogManager(engine.scenes().active());
    call = &kit::AddDialog<CallRecorder>(dialogs, "AlarmCallDialog");
    manager->scene = AlarmScene::Home;
    manager->isFirstFin = true;
    user().progress = TutorialProgress::FirstStart;
    SetServerNow(DateTime(2026, 2, kWed18, 7, 0, 0));
    engine.Step(1.0 / 60);
    recorder().Clear();
  }
  void Frame() { engine.Step(1.0 / 60); }
  // The call closed as the wake-up talk closes it.
  void Answer() {
    // The frames give the dialog half a second to finish closing. The flag is cleared only after
    // that, because while it is set the manager holds further calls back.
    UIDialogManager::InScene(engine)->CloseAll();
    for (int i = 0; i < 30; ++i) Frame();
    user().isCallDialog = false;
  }
  std::vector<std::string> Methods() {
    std::vector<std::string> out;
    // A call such as NotificationViewCancelAll has no arguments, so an empty string takes the id's
    // place.
    for (const JavaCall& c : calls()) out.push_back(c.method + " " + std::get<std::string>(c.args.empty() ? JavaValue(std::string()) : c.args[0]));
    return out;
  }

  CallRecorder* call = nullptr;
};

TEST_F(AlarmRingTest, SlotsRingingTogetherShareOneCallAtTheLouderVolume) {
  // The two slots differ in every respect that has to be merged: repeat against one-shot, 0.4
  // against 0.8, and a wake-up flag on the second only. Their times are also written differently,
  // "7:00" and "07:00".
  slot(0) = Weekly({1, 1, 1, 1, 1, 1, 1});
  slot(0).isActive = 1, slot(0).time = "7:00", slot(0).volume = 0.4f;
  slot(1) = {.isActive = 1, .time = "07:00", .isWakeup = 1, .volume = 0.8f};
  user().alarmTimes[0] = user().alarmTimes[1] = DateTime(2026, 2, kWed18, 7, 0, 0);

  Frame();
  ASSERT_EQ(call->calls.size(), 1u);
  EXPECT_EQ(call->calls[0].first, 1) << "one of them wakes up";
  EXPECT_FLOAT_EQ(call->calls[0].second, 0.8f);
  EXPECT_TRUE(user().isCallDialog);
  EXPECT_EQ(manager->isWakeUp, 0) << "reset once the call is open";
  // Both moved past now: the repeat to tomorrow, the one-shot switched off.
  EXPECT_EQ(user().alarmTimes[0], DateTime(2026, 2, kThu19, 7, 0, 0));
  // A one-shot is switched off by its ring, yet its moment is moved on as well, so it cannot match
  // the same time again.
  EXPECT_EQ(slot(1).isActive, 0);
  EXPECT_GT(user().alarmTimes[1], DateTime(2026, 2, kWed18, 7, 0, 0));
  // Each slot's alarm is withdrawn; the repeat is armed again.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"CancelAlarmAll 310000", "SetAlarmRepeat_Server 310000",
                                                 "CancelAlarmAll 320000"}));

  // Answered, nothing rings again for the same moment.
  Answer();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(call->calls.size(), 1u);
}

// The window opens at the slot's moment and lasts until 8:00, or until 10:00 with snooze. At
// 7:59:59 plus one frame it is still open; at 8:00:01 the ring counts as missed.
TEST_F(AlarmRingTest, TheRingWindowIsAnHourOrThreeWithSnooze) {
  // The frame moves the clock on by a sixtieth of a second: the edges are a second away.
  struct Case {
    int snooze;
    DateTime now;
    bool rings;
  };
  for (const Case c : {Case{0, DateTime(2026, 2, kWed18, 6, 59, 59), false}, Case{0, DateTime(2026, 2, kWed18, 7, 59, 59), true},
                       Case{0, DateTime(2026, 2, kWed18, 8, 0, 1), false}, Case{1, DateTime(2026, 2, kWed18, 9, 59, 59), true},
                       Case{1, DateTime(2026, 2, kWed18, 10, 0, 1), false}}) {
    call->calls.clear();
    // The flag and the slot are set anew for each case, since the ring before it leaves the flag
    // set and moves the moment to the next day.
    user().isCallDialog = false;
    slot(0) = Weekly({1, 1, 1, 1, 1, 1, 1});
    slot(0).isActive = 1, slot(0).time = "07:00", slot(0).isSnooze = c.snooze, slot(0).snoozeInterval = 5;
    user().alarmTimes[0] = DateTime(2026, 2, kWed18, 7, 0, 0);
    SetServerNow(c.now);
    Frame();
    EXPECT_EQ(call->calls.size(), c.rings ? 1u : 0u) << ToString(c.now) << " snooze " << c.snooze;
    // Rung or missed, the moment waits for the next ring; a moment still ahead stays.
    const DateTime expected = c.now < DateTime(2026, 2, kWed18, 7, 0, 0) ? DateTime(2026, 2, kWed18, 7, 0, 0)
                                                                          : DateTime(2026, 2, kThu19, 7, 0, 0);
    EXPECT_EQ(user().alarmTimes[0], expected) << ToString(c.now);
    if (c.rings) Answer();
  }
}

// A held-back ring is not lost: the moment stays as it is while the flag is set, and the first
// frame after it clears opens the call.
TEST_F(AlarmRingTest, ABusyFlagHoldsTheCallBack) {
  slot(0) = {.isActive = 1, .time = "07:00", .volume = 0.5f};
  user().alarmTimes[0] = DateTime(2026, 2, kWed18, 7, 0, 0);
  user().isBathing = true;
  Frame();
  EXPECT_TRUE(call->calls.empty());
  user().isBathing = false;
  Frame();
  EXPECT_EQ(call->calls.size(), 1u);
}

// The launch check cancels every id the plug-in may hold for the slot, each under its title.
TEST_F(AlarmRingTest, TheLaunchCheckOpensTheCallAndCancelsAllThirtyFourIds) {
  manager->isFirstFin = false;
  slot(2) = Weekly({0, 0, 0, 1, 0, 0, 0});
  slot(2).isActive = 1, slot(2).time = "06:30", slot(2).volume = 0.6f, slot(2).isWakeup = 1;
  user().alarmTimes[2] = DateTime(2026, 2, kWed18, 6, 30, 0);
  // With notifications off the slot is not armed again after the ring, so the recorder holds the
  // cancels alone.
  user().allNotification = 0;  // not armed again
  manager->StartTask(manager->CheckCallDialog());
  Frame();
  ASSERT_EQ(call->calls.size(), 1u);
  EXPECT_EQ(call->calls[0], std::make_pair(1, 0.6f));
  EXPECT_TRUE(manager->isFirstFin);
  // Only Wednesday is flagged, so the next ring is a full week after the 18th.
  EXPECT_EQ(user().alarmTimes[2], DateTime(2026, 2, 25, 6, 30, 0));
  // Ten alarm ids at offsets 0 to 9, the first title without a number, and 24 snooze ids at
  // offsets 10 to 33, numbered from 0: 10 + 24 = 34.
  ASSERT_EQ(calls().size(), 34u);
  EXPECT_EQ(calls()[0], Plugin("CancelAlarm", {S("330000"), S("アラームだよ"), S("alarm")}));
  EXPECT_EQ(calls()[1], Plugin("CancelAlarm", {S("330001"), S("アラームだよ1"), S("alarm")}));
  EXPECT_EQ(calls()[9], Plugin("CancelAlarm", {S("330009"), S("アラームだよ9"), S("alarm")}));
  EXPECT_EQ(calls()[10], Plugin("CancelAlarm", {S("330010"), S("snooze0"), S("alarm")}));
  EXPECT_EQ(calls()[33], Plugin("CancelAlarm", {S("330033"), S("snooze23"), S("alarm")}));
}

// A launch check that a busy flag held back runs once the flags have cleared.
TEST_F(AlarmRingTest, AHeldBackLaunchCheckRunsWhenTheFlagsClear) {
  manager->isFirstFin = false;
  user().isItemDialog = true;
  // The check is started once only; the frames after the flag clears have to bring it to its end
  // without a second start.
  manager->StartTask(manager->CheckCallDialog());
  Frame();
  EXPECT_FALSE(manager->isFirstFin);
  user().isItemDialog = false;
  Frame();
  Frame();
  EXPECT_TRUE(manager->isFirstFin);
}

TEST_F(AlarmRingTest, ARepeatWithoutWeekdaysIsWithdrawnNotArmed) {
  slot(0) = Weekly({});
  slot(0).isActive = 1, slot(0).time = "07:00";
  // The old alarm is cancelled before the weekdays are looked at, so a slot left without days does
  // not keep an earlier alarm in the plug-in.
  manager->ArmSlot(0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"CancelAlarmAll 310000"}));
}

TEST_F(AlarmRingTest, AFailingPluginDoesNotEscapeTheFocusHook) {
  class Throwing final : public NotificationBridgePort {
   public:
    void CallStatic(const JavaCall&) override { throw JavaException("the plug-in is gone"); }
  };
  // The fixture is at the last tutorial step, so the hook does call the plug-in in both directions
  // and meets the exception each time.
  NotificationBridge::Of(engine).SetPort(std::make_unique<Throwing>());
  EXPECT_NO_THROW(engine.SetFocused(false));
  EXPECT_NO_THROW(engine.SetFocused(true));
}


// The row cuts the seconds but pads nothing, so "7:5" stays "7:5". The alarm screen's summary in
// the next test does pad its minutes.
TEST(AlarmItemTest, ARowShowsTheHourAndMinuteAsTheyStand) {
  for (const auto& [time, shown] : std::vector<std::pair<std::string, std::string>>{
           {"07:05", "07:05"}, {"7:5", "7:5"}, {"07:05:00", "07:05"}, {"23:59:59", "23:59"}})
    EXPECT_EQ(AlarmItem::ShownTime(time), shown) << time;
}

TEST_F(AlarmManagerTest, TheAlarmScreenSaysWhetherASlotIsOn) {
  EXPECT_EQ(AlarmTopManager::Summary(engine), "アラームはお休み中です");
  EXPECT_EQ(AlarmTopManager::EntryTalkKey(false, 2), "alarm_not_active_2");
  slot(1) = {.isActive = 2, .time = "06:30"};
  EXPECT_EQ(AlarmTopManager::Summary(engine), "アラームはお休み中です") << "only 1 is on";
  slot(1).isActive = 1;
  // Stored as "22:5" and shown as 22:05. The slots that are on appear in slot order, and slot 0,
  // which is off, leaves no gap.
  slot(3) = {.isActive = 1, .time = "22:5"};
  EXPECT_EQ(AlarmTopManager::Summary(engine), "オンのアラーム  06:30  22:05");
  EXPECT_EQ(AlarmTopManager::EntryTalkKey(true, 5), "alarm_active_5");
}

}  // namespace
}  // namespace nk
