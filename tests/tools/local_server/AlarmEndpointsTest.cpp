/*
 * Exercises the local server's alarm slots and its sleep tap through the same requests a client
 * would post. The alarm tests store a slot, read it back through the detail, list and sleep
 * replies, and look at the mission record it feeds. Refused requests are checked twice: by their
 * error code and by the slot staying as it was. The sleep-tap tests run on a clock they move
 * themselves, so that midnight can be crossed without waiting.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

class AlarmEndpointsTest : public testing::ServerApiFixture {
 protected:
  AlarmEndpointsTest() : ServerApiFixture(LocalServerOptions{}) { SignUp(); }

  // Builds a complete valid alarm, so a test can spoil one field and know the refusal comes from
  // that field. wakeup_flg is sent as 1.0 on purpose: a flag may arrive as a floating-point
  // number.
  static Json Alarm(int id, int active, const char* time) {
    return Json{{"alarm_id", id},        {"active_flg", active}, {"alarm_time", time}, {"wakeup_flg", 1.0},
                {"day_flg", 1},          {"day_flg_mon", 1},     {"day_flg_tue", 0},   {"day_flg_wed", 0},
                {"day_flg_thu", 0},      {"day_flg_fri", 1},     {"day_flg_sat", 0},   {"day_flg_sun", 0},
                {"volume", 0.75},        {"snooze_flg", 1},      {"snooze_interval", 10}};
  }
};

// Slots are numbered from 1 while the list is indexed from 0, so slot 3 is read at index 2.
TEST_F(AlarmEndpointsTest, FiveSlotsOffUntilOneIsSetThenEachAnswersWhatWasStored) {
  const Json all = Post("get_alarm_all.php")["alarm"];
  ASSERT_EQ(all.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(all[static_cast<std::size_t>(i)]["alarm_id"], i + 1);
    EXPECT_EQ(all[static_cast<std::size_t>(i)]["active_flg"], 0);
  }
  EXPECT_TRUE(Post("get_alarm_sleep.php")["alarm"].empty()) << "no alarm set";

  // The time is sent without leading zeros; the server stores "7:5" as "07:05", and all the
  // replies below carry that form.
  Post("set_alarm.php", {{"alarm", Alarm(3, 1, "7:5")}});
  const Json slot = Post("get_alarm_detail.php", {{"alarm_id", 3}})["alarm"][0];
  EXPECT_EQ(slot["alarm_time"], "07:05");
  EXPECT_EQ(slot["wakeup_flg"], 1);
  EXPECT_EQ(slot["day_flg_mon"], 1);
  EXPECT_EQ(slot["day_flg_fri"], 1);
  EXPECT_EQ(slot["day_flg_sun"], 0);
  EXPECT_DOUBLE_EQ(slot["volume"].get<double>(), 0.75);
  EXPECT_EQ(slot["snooze_interval"], 10);
  EXPECT_EQ(Post("get_alarm_all.php")["alarm"][2], slot);
  const Json sleep = Post("get_alarm_sleep.php")["alarm"];
  ASSERT_EQ(sleep.size(), 1u);
  EXPECT_EQ(sleep[0]["alarm_time"], "07:05");

  // Switching the slot off takes it out of the sleep reply, though the slot itself still exists.
  Post("set_alarm.php", {{"alarm", Alarm(3, 0, "07:05")}});
  EXPECT_TRUE(Post("get_alarm_sleep.php")["alarm"].empty());
}

// Switching an alarm on counts for the alarm missions; switching one off does not.
TEST_F(AlarmEndpointsTest, AnAlarmSwitchedOnCountsForTheMissions) {
  Post("set_alarm.php", {{"alarm", Alarm(1, 1, "06:30")}});
  Post("set_alarm.php", {{"alarm", Alarm(1, 0, "06:30")}});
  Post("set_alarm.php", {{"alarm", Alarm(2, 1, "06:45")}});
  const Json record = Post("get_mission_record.php")["record"];
  // Three posts, two of them switching an alarm on, give 2. The key has to be spelled just as the
  // server sends it.
  EXPECT_EQ(record["alerm_set_flag"], 2);
  EXPECT_NE(record["alerm_set_date"], "") << record.dump();
}

TEST_F(AlarmEndpointsTest, ARequestThatIsNoAlarmIsRefusedAndKeepsNothing) {
  struct Case {
    const char* what;
    Json alarm;
  };
  // Takes the valid alarm and replaces one field, leaving the others acceptable.
  auto with = [](const char* key, Json value) {
    Json alarm = Alarm(1, 1, "07:00");
    alarm[key] = std::move(value);
    return alarm;
  };
  Json noTime = Alarm(1, 1, "07:00");
  noTime.erase("alarm_time");
  // Slots 0 and 6 lie just outside 1 to 5, volume 1.5 is too loud, and a flag must be 0 or 1. The
  // time needs both an hour within the day and a minute.
  const std::vector<Case> cases = {
      {"slot 0", Alarm(0, 1, "07:00")},   {"slot 6", Alarm(6, 1, "07:00")},
      {"25 o'clock", Alarm(1, 1, "25:00")}, {"no minute", Alarm(1, 1, "7")},
      {"no time", noTime},
      {"a loud volume", with("volume", 1.5)},
      {"a flag of 2", with("day_flg_mon", 2)},
  };
  for (const Case& c : cases) {
    const Json reply = Post("set_alarm.php", {{"alarm", c.alarm}}, 400);
    EXPECT_EQ(reply["code"], 10010001) << c.what;
  }
  // Here the alarm is a plain string instead of an object, which gets the same code as a bad
  // field.
  EXPECT_EQ(Post("set_alarm.php", {{"alarm", "07:00"}}, 400)["code"], 10010001);
  EXPECT_EQ(Post("get_alarm_detail.php", {{"alarm_id", 9}}, 400)["code"], 10010001);
  // Five of the cases aim at slot 1 with active_flg 1, so a stored one would show up here as 1.
  EXPECT_EQ(Post("get_alarm_all.php")["alarm"][0]["active_flg"], 0) << "nothing kept";
}

// The sleep tap rewards the first tap of each server day (its answer: the new totals), answers
// the totals as they are to any later one, and counts every tap for the sleep missions.
class SleepTapTest : public testing::ServerApiFixture {
 protected:
  // The lambda reads the static clock at each call, so a test can move time while the server is
  // running. The clock is atomic so that it can be read from another thread.
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.now = [] { return now.load(); };
    return options;
  }
  // The clock is shared by the tests of the class and keeps what the last one added, so it is put
  // back before the sign-up gives the account its start.
  SleepTapTest() : ServerApiFixture(Options()) {
    now = kLateEvening;
    SignUp();
  }

  // 2027-03-01 23:59:00 in Japan.
  static constexpr std::int64_t kLateEvening = 1803913140;
  static inline std::atomic<std::int64_t> now{kLateEvening};
};

TEST_F(SleepTapTest, TheFirstTapOfEachServerDayIsRewardedAndEveryTapCounts) {
  const Json before = Post("user_status.php");
  struct Case {
    std::int64_t advance;
    int rewards;  // rewards given so far
    const char* why;
  };
  // The advances add up: 23:59:00, 23:59:30, 00:00:30 and 01:00:30 the next day. The day changes
  // once between them, so the rewards given go 1, 1, 2, 2.
  for (const Case& c : {Case{0, 1, "the first tap"}, Case{30, 1, "again the same evening"},
                        Case{60, 2, "past midnight: a new server day"}, Case{3600, 2, "later that night"}}) {
    now += c.advance;
    const Json reply = Post("set_sleep_tap.php");
    EXPECT_EQ(reply["code"], 0) << c.why;
    // Intimacy is compared without a starting value because a new account begins at 0; exp and
    // coin are measured from the status taken before the first tap.
    EXPECT_EQ(reply["intimacy"], c.rewards * kSleepTapReward.intimacy) << c.why;
    EXPECT_EQ(reply["exp"], before["exp"].get<std::int64_t>() + c.rewards * kSleepTapReward.exp) << c.why;
    EXPECT_EQ(reply["coin"], before["coin"].get<std::int64_t>() + c.rewards * kSleepTapReward.coin) << c.why;
  }
  const Json status = Post("user_status.php");
  EXPECT_EQ(status["coin"], before["coin"].get<std::int64_t>() + 2 * kSleepTapReward.coin) << "kept";
  const Json record = Post("get_mission_record.php")["record"];
  // All four taps count, including the two without a reward, and the date is that of the last tap.
  EXPECT_EQ(record["sleep_support"], 4);
  EXPECT_EQ(record["sleep_tap_up_date"], "2027-03-02 01:00:30");
}

}  // namespace
}  // namespace nk::localserver
