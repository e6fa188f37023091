/*
 * Drives the bridge as the plugin's caller would: static Java calls add, replace or cancel
 * entries, and an engine step delivers those whose due time the clock has passed. A delivered
 * entry appears in shown() and leaves scheduled(), unless it repeats, in which case it stays with
 * a later due time. The fixture owns the clock, the schedule file and the list the desktop
 * callback fills, so a bridge can be dropped and made again on the same file to play a restart.
 */
#include "platform/device/DesktopNotificationBridge.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/DateTime.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

using Args = std::vector<JavaValue>;
using Ints = std::vector<std::int32_t>;
using Kind = ScheduledNotification::Kind;

JavaValue S(const char* text) { return std::string(text); }
// Arguments keep the type they are written in, 60.0 a double and 0 an int, and the bridge refuses
// a double where an int belongs.
JavaCall Plugin(const char* method, Args args) {
  return JavaCall{std::string(DesktopNotificationBridge::kClassName), method, std::move(args)};
}

// The engine's manual clock starts on Thursday 2026-01-01 at 09:00 local time (UTC+9).
struct Fixture {
  // Members are initialised in the order written: the engine needs the clock, and Make() uses the
  // engine, the file and the desktop list, so the bridge comes last.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{clock};
  testing::TempFolder temp;
  std::filesystem::path folder = temp.path();
  std::filesystem::path file = folder / "notifications.json";
  std::vector<std::string> desktop;
  std::unique_ptr<DesktopNotificationBridge> bridge = Make();

  // The bridge has to end before the engine it was made with and the list its callback writes to.
  ~Fixture() { bridge.reset(); }
  // The callback captures this, so the bridge must not outlive the fixture. The file stays the
  // same, so a later call loads what an earlier bridge saved.
  std::unique_ptr<DesktopNotificationBridge> Make() {
    return std::make_unique<DesktopNotificationBridge>(
        engine, file, [this](const ScheduledNotification& n) { desktop.push_back(n.text); });
  }
  // Moves the wall clock on and runs one frame, in which due entries are delivered.
  void Pass(double seconds) {
    // The clock moves first, so that the frame already sees the new time.
    clock->Advance(seconds);
    engine.Step(testing::kFrame);
  }
  // Local time of the one scheduled entry with that id.
  DateTime DueOf(const std::string& id) const {
    for (const auto& n : bridge->scheduled())
      if (n.id == id) return DateTime::LocalFromUnixMicros(n.dueUnixMicros, 9 * 60);
    ADD_FAILURE() << "nothing scheduled under " << id;
    // ADD_FAILURE does not leave the function, so a value is still needed.
    return {};
  }
};

TEST(DesktopNotificationBridge, DeliversAnOffsetNotificationWhenItFallsDue) {
  Fixture f;
  // The 1 and 30 are minutes and seconds, so it falls due after 90 s: 88 is too early, 88 + 3 = 91
  // is past it.
  f.bridge->CallStatic(Plugin("AddTime", {S("100000"), S("お風呂の時間です"), 0, 0, 0, 1, 30, S("alarm")}));
  f.Pass(88);
  EXPECT_TRUE(f.bridge->shown().empty());
  f.Pass(3);
  ASSERT_EQ(f.bridge->shown().size(), 1u);
  EXPECT_EQ(f.bridge->shown()[0].text, "お風呂の時間です");
  EXPECT_EQ(f.desktop, std::vector<std::string>{"お風呂の時間です"});
  EXPECT_TRUE(f.bridge->scheduled().empty());
  // Delivered once only.
  f.Pass(60);
  EXPECT_EQ(f.bridge->shown().size(), 1u);
  f.bridge->CallStatic(Plugin("NotificationViewCancelAll", {}));
  EXPECT_TRUE(f.bridge->shown().empty());
}

TEST(DesktopNotificationBridge, TheScheduleSurvivesARestartAndDueEntriesComeAfterIt) {
  Fixture f;
  f.bridge->CallStatic(Plugin("SendNotification", {S("1"), S("soon"), 60.0, S("alarm")}));
  // The numbers are month, day, hour and minute; the year is the next in which that moment lies
  // ahead.
  f.bridge->CallStatic(Plugin("SetCalender", {S("2"), S("later"), 3, 14, 15, 0, S("alarm")}));
  f.bridge.reset();
  f.clock->Advance(120);  // the app was closed when the first fell due
  f.bridge = f.Make();
  // Loading delivers nothing: the overdue entry stays scheduled until a frame runs.
  ASSERT_EQ(f.bridge->scheduled().size(), 2u);
  f.engine.Step(testing::kFrame);
  ASSERT_EQ(f.bridge->shown().size(), 1u);
  EXPECT_EQ(f.bridge->shown()[0].text, "soon");
  EXPECT_EQ(f.DueOf("2"), DateTime(2026, 3, 14, 15, 0, 0));
}

TEST(DesktopNotificationBridge, AnIdScheduledAgainReplacesItsEntryAndACancelRemovesIt) {
  Fixture f;
  f.bridge->CallStatic(Plugin("AddTime", {S("100000"), S("first"), 0, 0, 0, 10, 0, S("alarm")}));
  f.bridge->CallStatic(Plugin("AddTime", {S("100000"), S("second"), 0, 0, 0, 20, 0, S("alarm")}));
  f.bridge->CallStatic(Plugin("AddTime", {S("200000"), S("boil"), 0, 0, 0, 5, 0, S("alarm")}));
  ASSERT_EQ(f.bridge->scheduled().size(), 2u);
  // 09:00 plus the second call's 20 minutes; the first call's 10 are gone.
  EXPECT_EQ(f.DueOf("100000"), DateTime(2026, 1, 1, 9, 20, 0));
  f.bridge->CallStatic(Plugin("CancelNotification", {S("100000"), S("second"), S("alarm")}));
  ASSERT_EQ(f.bridge->scheduled().size(), 1u);
  EXPECT_EQ(f.bridge->scheduled()[0].id, "200000");
  // Cancelling an id that holds nothing is no error.
  f.bridge->CallStatic(Plugin("CancelAlarm", {S("310000"), S("wake"), S("alarm")}));
  // An alarm cancel also removes an entry that AddTime made.
  f.bridge->CallStatic(Plugin("CancelAlarmAll", {S("200000"), S("boil"), S("alarm"), 0}));
  EXPECT_TRUE(f.bridge->scheduled().empty());
  // An hour passes all the times set above, so an entry left behind would show.
  f.Pass(3600);
  EXPECT_TRUE(f.bridge->shown().empty());
}

TEST(DesktopNotificationBridge, AlarmsRingAtTheirNextMoment) {
  struct Case {
    const char* what;
    JavaCall call;
    DateTime due;
  };
  // Weekday flags start with Sunday at index 0, so Thursday is index 4. A span is added to 09:00:
  // 2 h 30 min 15 s gives 11:30:15, while -3 h gives 06:00, already passed, so the alarm moves to
  // the next day. In the weekly span call, the 5 before the span is the caller's Thursday with
  // Sunday counted as 1, and flag 5 is Friday. 29 February waits for 2028, the next leap year.
  const Case cases[] = {
      {"later today", Plugin("SetAlarm", {S("a"), S("wake"), 10, 30, S("alarm"), 0}), DateTime(2026, 1, 1, 10, 30, 0)},
      {"passed today", Plugin("SetAlarm", {S("a"), S("wake"), 6, 0, S("alarm"), 0}), DateTime(2026, 1, 2, 6, 0, 0)},
      {"span ahead", Plugin("SetAlarm_Server", {S("a"), S("wake"), true, 2, 30, 15, S("alarm"), 0}),
       DateTime(2026, 1, 1, 11, 30, 15)},
      {"span behind", Plugin("SetAlarm_Server", {S("a"), S("wake"), false, -3, 0, 0, S("alarm"), 0}),
       DateTime(2026, 1, 2, 6, 0, 0)},
      // Thursday: the next Monday or Saturday.
      {"weekly", Plugin("SetAlarmRepeat", {S("a"), Ints{0, 1, 0, 0, 0, 0, 1}, S("wake"), 7, 0, S("alarm"), 0}),
       DateTime(2026, 1, 3, 7, 0, 0)},
      {"weekly, today still ahead",
       Plugin("SetAlarmRepeat", {S("a"), Ints{0, 0, 0, 0, 1, 0, 0}, S("wake"), 9, 1, S("alarm"), 0}),
       DateTime(2026, 1, 1, 9, 1, 0)},
      {"weekly by span, caller's today Thursday",
       Plugin("SetAlarmRepeat_Server",
              {S("a"), Ints{0, 0, 0, 0, 0, 1, 0}, S("wake"), true, 5, 1, 0, 0, S("alarm"), 0}),
       DateTime(2026, 1, 2, 10, 0, 0)},
      {"yearly date passed", Plugin("SetCAalenderRepeat", {S("a"), S("new year"), 1, 1, 8, 0, S("alarm")}),
       DateTime(2027, 1, 1, 8, 0, 0)},
      {"leap day", Plugin("SetCalender", {S("a"), S("leap"), 2, 29, 12, 0, S("alarm")}), DateTime(2028, 2, 29, 12, 0, 0)},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, as they share the id "a" and all count from 09:00.
    Fixture f;
    f.bridge->CallStatic(c.call);
    EXPECT_EQ(f.DueOf("a"), c.due) << c.what;
  }
}

TEST(DesktopNotificationBridge, RepeatsComeBackAfterDelivery) {
  Fixture f;
  f.bridge->CallStatic(Plugin("SetAlarmRepeat", {S("w"), Ints{0, 0, 0, 0, 0, 1, 0}, S("friday"), 7, 0, S("alarm"), 0}));
  f.bridge->CallStatic(Plugin("SetCAalenderRepeat", {S("y"), S("white day"), 3, 14, 15, 0, S("alarm")}));
  EXPECT_EQ(f.DueOf("w"), DateTime(2026, 1, 2, 7, 0, 0));
  // One second past Friday 07:00, counted from Thursday 09:00.
  f.Pass(22 * 3600 + 1);
  ASSERT_EQ(f.bridge->shown().size(), 1u);
  EXPECT_EQ(f.bridge->shown()[0].kind, Kind::Alarm);
  EXPECT_EQ(f.DueOf("w"), DateTime(2026, 1, 9, 7, 0, 0));
  f.Pass(80.0 * 86400);  // 2026-03-23: both fell due once while away
  // Eleven Fridays, 9 January to 20 March, have passed, yet the weekly entry is delivered once: 1
  // before + 1 weekly + 1 yearly = 3. Its next time is counted from now, not from the last one
  // missed.
  EXPECT_EQ(f.bridge->shown().size(), 3u);
  EXPECT_EQ(f.DueOf("w"), DateTime(2026, 3, 27, 7, 0, 0));
  EXPECT_EQ(f.DueOf("y"), DateTime(2027, 3, 14, 15, 0, 0));
}

TEST(DesktopNotificationBridge, RefusesCallsThatDoNotFit) {
  Fixture f;
  // Besides wrong names and argument types, values out of range are refused: hour 24, and 30
  // February, which no year has.
  const JavaCall bad[] = {
      JavaCall{"jp.co.example.Other", "AddTime", {}},
      Plugin("NoSuchMethod", {}),
      Plugin("AddTime", {S("1"), S("b"), 0, 0, 0, 1, S("alarm")}),          // one argument short
      Plugin("AddTime", {S("1"), S("b"), 0, 0, 0, 1, 0.5, S("alarm")}),     // a double for an int
      Plugin("SetAlarmRepeat", {S("1"), Ints{1, 1}, S("b"), 7, 0, S("alarm"), 0}),  // two flags
      Plugin("SetAlarm", {S("1"), S("b"), 24, 0, S("alarm"), 0}),
      Plugin("SetCalender", {S("1"), S("b"), 2, 30, 12, 0, S("alarm")}),
  };
  for (const JavaCall& call : bad) EXPECT_THROW(f.bridge->CallStatic(call), JavaException) << call.Describe();
  EXPECT_TRUE(f.bridge->scheduled().empty());
}

TEST(DesktopNotificationBridge, ADamagedScheduleFileIsMovedAsideAndTheScheduleStartsEmpty) {
  Fixture f;
  // Ended first, so that no bridge is using the file while the test overwrites it.
  f.bridge.reset();
  {
    std::ofstream out(f.file);
    // This is valid JSON, but an entry with only an id counts as damage too. The inner scope
    // closes the stream before the file is loaded.
    out << R"({"scheduled": [{"id": "1"}]})";
  }
  // Has to exist before Make(), which logs while loading.
  LogCapture log;
  f.bridge = f.Make();
  EXPECT_TRUE(f.bridge->scheduled().empty());
  EXPECT_TRUE(std::filesystem::exists(f.folder / "notifications.json.broken"));
  EXPECT_TRUE(log.Contains("moved to"));
  f.bridge->CallStatic(Plugin("AddTime", {S("1"), S("b"), 0, 0, 0, 1, 0, S("alarm")}));
  // The damaged file was moved away, so this one comes from the new call.
  EXPECT_TRUE(std::filesystem::exists(f.file));
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(f.file)));
}

}  // namespace
}  // namespace nk
