/*
 * Checks that LocalNotification's operations become the right static Java calls, using the
 * recorder that a new engine's NotificationBridge provides. A table pairs each operation with the
 * call it must make, or with none; one loop clears the recorder, runs the operation and compares
 * what was recorded. Further tests cover an exception thrown by the bridge's port and the seasonal
 * ids, which are rebuilt from their moments and compared with the constants.
 */
#include "foundation/device/LocalNotification.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "foundation/device/NotificationValue.h"
#include "platform/core/Engine.h"
#include "platform/device/NotificationBridge.h"

namespace nk {
namespace {

using Args = std::vector<JavaValue>;
using Ints = std::vector<std::int32_t>;

// Turns the literal into a std::string first, so that the value is held as text and not as
// whatever a bare pointer would convert to.
JavaValue S(const char* text) { return std::string(text); }

// Builds an expected call; the class is the same for every row, so rows give only method and
// arguments.
JavaCall Plugin(const char* method, Args args) {
  return JavaCall{"jp.co.brannik.plugin.LocalNotificationController", method, std::move(args)};
}

// One operation, run through call; the operation text serves only to name the row in failure
// messages.
struct Row {
  const char* operation;
  std::function<void(LocalNotification&)> call;
  // Nothing: the operation calls nothing.
  std::optional<JavaCall> expected;
};

// Every operation with distinct values, so that a swapped pair of arguments shows.
std::vector<Row> Rows() {
  using L = LocalNotification;
  // The plug-in's argument order is not the caller's. SetLocalNotification_OnePush takes id,
  // delay, body and sound, while SendNotification gets id, body, delay and sound, with the delay
  // 30 as the double 30.0. The method names are compared as text, so their spelling,
  // SetCAalenderRepeat included, must match the plug-in's exactly.
  return {
      {"SetLocalNotification_OnePush", [](L& l) { l.SetLocalNotification_OnePush("1", 30, "body", "alarm"); },
       Plugin("SendNotification", {S("1"), S("body"), 30.0, S("alarm")})},
      {"SetLocalNotification_RepetPush", [](L& l) { l.SetLocalNotification_RepetPush("2", 30, "body", "alarm"); },
       std::nullopt},
      {"SetLocalNotification_DateOnePush", [](L& l) { l.SetLocalNotification_DateOnePush("3", 12, 24, 20, 5, "body", "alarm"); },
       Plugin("SetCalender", {S("3"), S("body"), 12, 24, 20, 5, S("alarm")})},
      {"SetLocalNotification_DateRepetPush",
       [](L& l) { l.SetLocalNotification_DateRepetPush("4", 10, 31, 12, 7, "body", "alarm"); },
       Plugin("SetCAalenderRepeat", {S("4"), S("body"), 10, 31, 12, 7, S("alarm")})},
      {"SetLocalNotificationAlarm_OnePush", [](L& l) { l.SetLocalNotificationAlarm_OnePush("5", 6, 45, "wake", "alarm", 9); },
       Plugin("SetAlarm", {S("5"), S("wake"), 6, 45, S("alarm"), 9})},
      {"SetLocalNotificationAlarm_RepetPush",
       [](L& l) { l.SetLocalNotificationAlarm_RepetPush("6", 1, 0, 1, 0, 0, 1, 0, 7, 15, "wake", "alarm", 5); },
       Plugin("SetAlarmRepeat", {S("6"), Ints{1, 0, 1, 0, 0, 1, 0}, S("wake"), 7, 15, S("alarm"), 5})},
      {"SetLocalNotificationAlarm_OnePush_Server",
       [](L& l) { l.SetLocalNotificationAlarm_OnePush_Server("310000", SpanSign::NotNegative, 2, 30, 15, "wake", "alarm", 0); },
       Plugin("SetAlarm_Server", {S("310000"), S("wake"), true, 2, 30, 15, S("alarm"), 0})},
      {"SetLocalNotification_AlarmRepeat_Server",
       [](L& l) {
         // The seven day flags reach Java as one int array, in the same order. SpanSign::Negative
         // is sent as false, NotNegative in the row before as true, followed by the span's
         // numbers.
         l.SetLocalNotification_AlarmRepeat_Server("320000", 0, 1, 1, 1, 1, 1, 0, SpanSign::Negative, 4, 1, 2, 3,
                                                    "wake", "alarm", 0);
       },
       Plugin("SetAlarmRepeat_Server",
              {S("320000"), Ints{0, 1, 1, 1, 1, 1, 0}, S("wake"), false, 4, 1, 2, 3, S("alarm"), 0})},
      {"AddTime_Notification", [](L& l) { l.AddTime_Notification("100000", 0, 2, 3, 4, 5, "bath", "alarm"); },
       Plugin("AddTime", {S("100000"), S("bath"), 0, 2, 3, 4, 5, S("alarm")})},
      {"RemoveWaiting_Notification", [](L& l) { l.RemoveWaiting_Notification("100000", "bath", "alarm"); },
       Plugin("CancelNotification", {S("100000"), S("bath"), S("alarm")})},
      {"RemoveWaiting_CancelAlarm", [](L& l) { l.RemoveWaiting_CancelAlarm("310000", "wake", "alarm"); },
       Plugin("CancelAlarm", {S("310000"), S("wake"), S("alarm")})},
      {"RemoveWaiting_CancelAllAlarm", [](L& l) { l.RemoveWaiting_CancelAllAlarm("320000", "wake", "alarm", 5); },
       Plugin("CancelAlarmAll", {S("320000"), S("wake"), S("alarm"), 5})},
      {"RemoveALLComplet_Notification", [](L& l) { l.RemoveALLComplet_Notification(); },
       Plugin("NotificationViewCancelAll", {})},
      {"RemoveALLWaiting_Notification", [](L& l) { l.RemoveALLWaiting_Notification(); }, std::nullopt},
      {"RemoveWaiting_AlarmNotification", [](L& l) { l.RemoveWaiting_AlarmNotification("310000"); }, std::nullopt},
      {"RemoveComplet_Notification", [](L& l) { l.RemoveComplet_Notification("100000"); }, std::nullopt},
  };
}

TEST(LocalNotification, EachOperationMakesItsJavaCallWithTheArgumentsInOrder) {
  Engine engine;
  // The recorder belongs to the bridge; it must be there, since the loop below reads from it after
  // each operation.
  auto* recorder = NotificationBridge::Of(engine).recorder();
  ASSERT_NE(recorder, nullptr);
  const auto rows = Rows();
  // Guards the table itself: a row lost in an edit would otherwise leave its operation untested
  // without any failure.
  ASSERT_EQ(rows.size(), 16u);
  for (const Row& row : rows) {
    // Calls would pile up across rows on the shared engine, and the size check below would fail
    // from the second call on.
    recorder->Clear();
    row.call(LocalNotification::Of(engine));
    if (!row.expected) {
      // The message is built only if the check fails, and then there is at least one call, so
      // calls()[0] is valid.
      EXPECT_TRUE(recorder->calls().empty()) << row.operation << " called " << recorder->calls()[0].Describe();
      continue;
    }
    // Stops the test on a wrong count, because the next check reads element 0.
    ASSERT_EQ(recorder->calls().size(), 1u) << row.operation;
    EXPECT_EQ(recorder->calls()[0], *row.expected)
        << row.operation << ": " << recorder->calls()[0].Describe() << ", expected " << row.expected->Describe();
  }
}

TEST(LocalNotification, AFailureOfTheBridgeReachesTheCaller) {
  class Failing final : public NotificationBridgePort {
   public:
    void CallStatic(const JavaCall&) override { throw JavaException("bridge down"); }
  };
  Engine engine;
  NotificationBridge::Of(engine).SetPort(std::make_unique<Failing>());
  // AddTime_Notification is one of the operations that do call Java, so the port's exception
  // passes through it unchanged to the caller.
  EXPECT_THROW(LocalNotification::Of(engine).AddTime_Notification("1", 0, 0, 0, 1, 0, "b", "alarm"), JavaException);
  // The operations that call nothing cannot fail.
  EXPECT_NO_THROW(LocalNotification::Of(engine).RemoveWaiting_AlarmNotification("1"));
}

TEST(NotificationValue, SeasonalIdsAreTheirMonthDayAndHourFollowedByFourZeros) {
  using V = Constants::NotificationValue;
  const std::pair<std::string_view, std::string_view> seasons[] = {
      {V::NEW_YEAR, V::NEW_YEAR_NOTIFICATION_KEY},         {V::VALENTINE, V::VALENTINE_DAY_NOTIFICATION_KEY},
      {V::WHITE_DAY, V::WHITE_DAY_NOTIFICATION_KEY},       {V::APRIL_FOOL, V::APRIL_FOOL_NOTIFICATION_KEY},
      {V::HALLOWEEN, V::HALLOWEEN_NOTIFICATION_KEY},       {V::CHRISTMAS, V::CHRISTMAS_NUM_NOTIFICATION_KEY},
      {V::NEW_YEAR_EVE, V::NEW_YEAR_EVE_NOTIFICATION_KEY},
  };
  // A moment of 12:24:20:0:0, for instance, gives the digits 122420 and so the id 1224200000.
  for (const auto& [moment, id] : seasons) {
    // "month:day:hour:minute:second" -> month, day, hour digits + "0000".
    std::string digits;
    std::string part;
    int index = 0;
    // The added colon closes the last part as well, so the loop needs no extra step after its end.
    for (char c : std::string(moment) + ":") {
      if (c != ':') {
        part += c;
        continue;
      }
      // Only month, day and hour count; minute and second are read over. Going through stoi drops
      // leading zeros, so a part written 01 adds just 1, and ids can differ in length.
      if (index++ < 3) digits += std::to_string(std::stoi(part));
      part.clear();
    }
    EXPECT_EQ(digits + "0000", id) << moment;
  }
}

}  // namespace
}  // namespace nk
