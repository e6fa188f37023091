// The alarm as a user meets it on the home screen, against the local server: a slot stored
// two minutes ahead is armed and rings in the app at its moment; the call is answered, the
// wake-up talk asks how the user slept and ends with both dialogs closed; a one-shot alarm
// that rang while the app was closed opens the call when the app is opened from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarm_sleep/AlarmCallStopDaialog.h"
#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmRecord.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Scene.h"
#include "platform/device/LaunchTag.h"
#include "platform/device/NotificationBridge.h"
#include "tests/support/AppFlow.h"
#include "tests/support/ServerNow.h"
#include "tests/support/Stepping.h"
#include "tools/local_server/Fault.h"

namespace nk {
namespace {

constexpr int kWed18 = 18;

class AlarmCallFlow : public ::testing::Test {
 protected:
  AlarmCallFlow() : flow(testing::AppFlow::Content::Nothing) {
    flow.EnterHome();
    manager = flow.engine().scenes().active().FindObjectOfType<AlarmManager>();
    flow.user().talkAuto = true;
  }
  void SetNow(DateTime now) { testing::SetServerNow(flow.user(), flow.engine().clock(), now); }
  // Runs the task on the manager to its end.
  bool Run(Task<void> task) {
    TaskHandle handle = manager->StartTask(std::move(task));
    return flow.Until([&] { return handle.done(); });
  }
  std::vector<nlohmann::json> AlarmPosts() {
    std::vector<nlohmann::json> out;
    for (const auto& [endpoint, body] : flow.Requests())
      if (endpoint.ends_with("set_alarm.php")) out.push_back(body["alarm"]);
    return out;
  }
  // Every page turns by itself, as if read.
  bool UntilTalked(const std::function<bool()>& done) {
    return flow.Until([&] {
      flow.user().talkAuto = true;
      return done();
    });
  }

  testing::AppFlow flow;
  AlarmManager* manager = nullptr;
};

TEST_F(AlarmCallFlow, AWakeUpAlarmSetTwoMinutesAheadRingsAndEndsWithTheQuestionnaire) {
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(flow.Until([&] { return manager->isFirstFin; })) << "the launch check ends";
  SetNow(DateTime(2026, 2, kWed18, 6, 58, 0));
  NotificationBridge::Of(flow.engine()).recorder()->Clear();
  flow.peer.server().ClearRequests();
  AlarmRecord alarm{.alarm_id = 1, .active_flg = 1, .alarm_time = "07:00", .wakeup_flg = 1, .volume = 0.7,
                    .snooze_flg = 1, .snooze_interval = 10};
  ASSERT_TRUE(Run(manager->StoreSlot(alarm, AlarmSavePath::Save)));

  // Stored on the server, armed two minutes ahead, its moment today at 07:00.
  ASSERT_EQ(AlarmPosts().size(), 1u);
  EXPECT_EQ(AlarmPosts()[0]["active_flg"], 1);
  const auto& armed = NotificationBridge::Of(flow.engine()).recorder()->calls();
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(armed[0].method, "SetAlarm_Server");
  EXPECT_EQ(std::get<std::string>(armed[0].args[0]), "310000");
  EXPECT_EQ(std::get<bool>(armed[0].args[2]), true);
  EXPECT_EQ(std::get<std::int32_t>(armed[0].args[4]), 1) << "1 min 59.x s ahead";
  EXPECT_EQ(flow.user().alarmTimes[0], DateTime(2026, 2, kWed18, 7, 0, 0));
  EXPECT_TRUE(AlarmManager::alarmCallTimes(flow.engine())[0].isActive);

  // Nothing before its moment; the call at it.
  flow.Frames(10);
  EXPECT_NE(flow.FrontDialog(), "AlarmCallDialog");
  SetNow(DateTime(2026, 2, kWed18, 7, 0, 5));
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmCallDialog"); }));
  EXPECT_TRUE(flow.user().isCallDialog);
  EXPECT_EQ(AlarmManager::alarmCallTimes(flow.engine())[0].isActive, 0) << "a one-shot rings once";
  ASSERT_TRUE(flow.Until([&] { return AlarmPosts().size() == 2; })) << "switched off on the server";
  EXPECT_EQ(AlarmPosts()[1]["active_flg"], 0);

  flow.Tap("AlarmCallDialogStop");
  ASSERT_TRUE(UntilTalked([&] { return flow.ShowsInFront("AlarmCallStopDialog"); }));
  auto* talk = flow.engine().scenes().active().FindObjectOfType<AlarmCallStopDaialog>();
  ASSERT_NE(talk, nullptr);
  // An answer before the stop does nothing; the stop slides the answers in.
  flow.Tap("AlarmAnswer1");
  EXPECT_TRUE(flow.user().isCallDialog);
  flow.Tap("AlarmCallStopDialogStop");
  EXPECT_TRUE(talk->ui_move);
  flow.Tap("AlarmAnswer1");
  EXPECT_TRUE(flow.ShowsInFront("AlarmCallStopDialog")) << "ignored during the slide";
  ASSERT_TRUE(UntilTalked([&] { return !talk->ui_move; }));
  flow.Tap("AlarmAnswer2");
  ASSERT_TRUE(UntilTalked([&] { return !flow.user().isCallDialog && flow.FrontDialog().empty(); }));

  // Answered: nothing rings again for the same moment.
  flow.Frames(30);
  EXPECT_TRUE(flow.FrontDialog().empty());
}

// The refresh at 01:00 on 1 March looks at 28 February too: a one-shot alarm of 23:30 with
// snooze (a window of three hours) rang and is switched off; without snooze (one hour) it is
// left alone. Ring moments that were never kept start at 21:00 of the day before.
TEST_F(AlarmCallFlow, TheRefreshSwitchesOffOneShotsThatRangInsideTheirWindow) {
  ASSERT_TRUE(flow.Until([&] { return manager->isFirstFin; }));
  for (const auto& [id, snooze] : {std::pair{1, 1}, std::pair{2, 0}})
    flow.PostAndWait("set_alarm.php", {{"token", flow.user().AccessToken},
                                       {"alarm", AlarmRecord{.alarm_id = id, .active_flg = 1, .alarm_time = "23:30",
                                                             .volume = 0.5, .snooze_flg = snooze, .snooze_interval = 5}
                                                     .ToRequest()}});
  flow.user().alarmTimes[0] = flow.user().alarmTimes[1] = DateTime(2026, 2, 28, 23, 30, 0);
  SetNow(DateTime(2026, 3, 1, 1, 0, 0));
  flow.peer.server().ClearRequests();
  ASSERT_TRUE(Run(manager->GetAlarmAllBackGround()));
  const AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(flow.engine());
  EXPECT_EQ(slots[0].isActive, 0) << "with snooze: inside three hours";
  EXPECT_EQ(slots[1].isActive, 1) << "without: past its hour";
  EXPECT_FLOAT_EQ(slots[1].volume, 0.5f);
  ASSERT_TRUE(flow.Until([&] { return AlarmPosts().size() == 1; }));
  EXPECT_EQ(AlarmPosts()[0]["alarm_id"], 1);

  flow.user().alarmTimes.fill(DateTime{});
  ASSERT_TRUE(Run(manager->GetAlarmAllBackGround()));
  for (const DateTime moment : flow.user().alarmTimes) EXPECT_EQ(moment, DateTime(2026, 2, 28, 21, 0, 0));
  EXPECT_EQ(slots[1].isActive, 1);
}

// The alarm screen and its list: two rows switched on (a third switched on and off again)
// are stored one after another as the list closes, each read afresh first, then the slots
// are refreshed; the ring moments that storing set are saved.
TEST_F(AlarmCallFlow, TheListStoresTheRowsThatChangedInOrderThenRefreshes) {
  ASSERT_TRUE(flow.Until([&] { return manager->isFirstFin; }));
  SetNow(DateTime(2026, 2, kWed18, 6, 0, 0));
  flow.Tap("AlarmButton");
  ASSERT_TRUE(flow.MenuShown("AlarmTop"));
  flow.Tap("AlarmTopList");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmListSettingDialog"); }));
  for (const char* row : {"AlarmItem2Switch", "AlarmItem4Switch", "AlarmItem3Switch", "AlarmItem3Switch"})
    flow.Tap(row);
  flow.peer.server().ClearRequests();
  NotificationBridge::Of(flow.engine()).recorder()->Clear();
  flow.Tap("AlarmListClose");
  ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty() && !flow.user().isCallDialog; }));
  std::vector<std::string> order;
  for (const auto& [endpoint, body] : flow.Requests()) {
    if (endpoint.ends_with("get_alarm_detail.php")) order.push_back("detail " + body["alarm_id"].dump());
    if (endpoint.ends_with("set_alarm.php")) order.push_back("store " + body["alarm"]["alarm_id"].dump() + " " + body["alarm"]["active_flg"].dump());
    if (endpoint.ends_with("get_alarm_all.php")) order.push_back("refresh");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"detail 2", "store 2 1", "detail 4", "store 4 1", "refresh"}));
  const AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(flow.engine());
  EXPECT_EQ(slots[1].isActive, 1);
  EXPECT_EQ(slots[2].isActive, 0);
  EXPECT_EQ(slots[3].isActive, 1);
  // The server's slots ring at 07:00: today, as it is 06:00; kept in the saved record.
  auto* repositories = RepositoryManager::InScene(flow.engine());
  ASSERT_NE(repositories, nullptr);
  repositories->LoadUserRepository();
  EXPECT_EQ(flow.user().alarmTimes[1], DateTime(2026, 2, kWed18, 7, 0, 0));
  EXPECT_EQ(flow.user().alarmTimes[3], DateTime(2026, 2, kWed18, 7, 0, 0));
  EXPECT_EQ(NotificationBridge::Of(flow.engine()).recorder()->calls().size(), 2u) << "both armed";

  // Closed again without a change: only the refresh.
  flow.Frames(30);
  flow.Tap("AlarmTopList");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmListSettingDialog"); }));
  flow.peer.server().ClearRequests();
  flow.Tap("AlarmListClose");
  ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty(); }));
  order.clear();
  for (const auto& [endpoint, body] : flow.Requests())
    if (endpoint.ends_with("alarm_detail.php") || endpoint.ends_with("set_alarm.php")) order.push_back(endpoint);
  EXPECT_TRUE(order.empty());
}

// The alarm screen reads the slots by their alarm_id on each entry: a later row of the same
// slot wins, a slot the reply leaves out keeps its values, and the entry talk is chosen on
// the table after the load.
TEST_F(AlarmCallFlow, TheAlarmScreenPlacesTheRowsByTheirSlot) {
  ASSERT_TRUE(flow.Until([&] { return manager->isFirstFin; }));
  AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(flow.engine());
  slots[4] = {.isActive = 0, .time = "09:15", .volume = 0.3f};
  const auto row = [](int id, int active, const char* time) {
    return nlohmann::json{{"alarm_id", std::to_string(id)}, {"active_flg", active}, {"alarm_time", time},
                          {"wakeup_flg", 0}, {"day_flg", 0}, {"day_flg_mon", 0}, {"day_flg_tue", 0},
                          {"day_flg_wed", 0}, {"day_flg_thu", 0}, {"day_flg_fri", 0}, {"day_flg_sat", 0},
                          {"day_flg_sun", 0}, {"volume", "0.6"}, {"snooze_flg", 0}, {"snooze_interval", 5}};
  };
  const nlohmann::json reply = {{"code", 0},
                                {"alarm", {row(3, 0, "06:00"), row(1, 0, "8:05"), row(2, 0, "07:00"),
                                           row(4, 0, "07:00"), row(3, 1, "06:30")}}};
  flow.peer.server().InjectFault("get_alarm_all.php", localserver::Fault::NonJson(reply.dump(), 200));
  flow.Tap("AlarmButton");
  ASSERT_TRUE(flow.MenuShown("AlarmTop"));
  EXPECT_EQ(slots[2].isActive, 1) << "the later row of slot 3 wins";
  EXPECT_EQ(slots[2].time, "06:30");
  EXPECT_EQ(slots[0].time, "8:05") << "slot 1 by its id, not its place";
  EXPECT_FLOAT_EQ(slots[0].volume, 0.6f);
  EXPECT_EQ(slots[4].time, "09:15") << "slot 5, not in the reply, keeps its values";
  EXPECT_FLOAT_EQ(slots[4].volume, 0.3f);
  SoundManager* sound = SoundManager::InScene(flow.engine());
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(flow.Until([&] { return sound->IsVoice("vo_01_4211"); })) << "alarm_active_1: slot 3 is on";
}

// A slot stored as off no longer rings: its alarm is withdrawn from the plug-in.
TEST_F(AlarmCallFlow, ASlotStoredOffIsWithdrawnFromThePlugin) {
  ASSERT_TRUE(flow.Until([&] { return manager->isFirstFin; }));
  SetNow(DateTime(2026, 2, kWed18, 6, 0, 0));
  AlarmRecord alarm{.alarm_id = 3, .active_flg = 1, .alarm_time = "07:00", .volume = 0.5};
  ASSERT_TRUE(Run(manager->StoreSlot(alarm, AlarmSavePath::Save)));
  RecordingNotificationBridge& plugin = *NotificationBridge::Of(flow.engine()).recorder();
  plugin.Clear();
  alarm.active_flg = 0;
  ASSERT_TRUE(Run(manager->StoreSlot(alarm, AlarmSavePath::Save)));
  ASSERT_EQ(plugin.calls().size(), 1u);
  EXPECT_EQ(plugin.calls()[0].method, "CancelAlarmAll");
  EXPECT_EQ(std::get<std::string>(plugin.calls()[0].args[0]), "330000");
  EXPECT_EQ(AlarmManager::alarmCallTimes(flow.engine())[2].isActive, 0);
}

// A fresh launch by the notifier: the app starts with the notification's id as its tag.
TEST(AlarmLaunch, OpenedFromTheNotificationOfAOneShotAlarmTheCallOpens) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  flow.SignIn();
  flow.PostAndWait("set_user_data.php", {{"token", flow.user().AccessToken}, {"userData", {{"character_id", 1}}}});
  flow.peer.server().SetProgress(flow.user().UserId, static_cast<int>(TutorialProgress::FirstStart));
  flow.user().progress = TutorialProgress::FirstStart;
  // A one-shot alarm at 06:30 rang while the app was closed; the app opens from it at 06:40.
  flow.PostAndWait("set_alarm.php",
                   {{"token", flow.user().AccessToken},
                    {"alarm", AlarmRecord{.alarm_id = 2, .active_flg = 1, .alarm_time = "06:30", .volume = 0.6}.ToRequest()}});
  flow.user().alarmTimes[1] = DateTime(2026, 2, kWed18, 6, 30, 0);
  testing::SetServerNow(flow.user(), flow.engine().clock(), DateTime(2026, 2, kWed18, 6, 40, 0));
  LaunchTag::Of(flow.engine()).Set("320000");
  flow.peer.server().ClearRequests();
  flow.GoTo("Home");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmCallDialog"); }));
  EXPECT_EQ(AlarmManager::alarmCallTimes(flow.engine())[1].isActive, 0);
  std::vector<nlohmann::json> posts;
  ASSERT_TRUE(flow.Until([&] {
    posts.clear();
    for (const auto& [endpoint, body] : flow.Requests())
      if (endpoint.ends_with("set_alarm.php")) posts.push_back(body["alarm"]);
    return posts.size() == 1;
  }));
  EXPECT_EQ(posts[0]["alarm_id"], 2);
  EXPECT_EQ(posts[0]["active_flg"], 0);
}

}  // namespace
}  // namespace nk
