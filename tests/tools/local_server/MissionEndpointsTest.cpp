// The mission claims and the pedometer's endpoints of the local server, against the mission
// record they read and write.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/HomeOrder.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/SampleMissions.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-03-10 12:00:00 in Japan.
constexpr std::int64_t kMarchTenthNoon = 1773111600;
// Both codes come with status 400. kInvalid answers a well-formed claim that cannot be granted:
// unmet, unknown or not offered today. kValidation answers a body of the wrong shape or with
// unusable values, such as a missing clear_flg or the date 2026-02-30.
constexpr int kInvalid = 10010000, kValidation = 10010001;

class MissionEndpointsTest : public testing::ServerApiFixture {
 protected:
  // Static because it runs to build the base class, before this object's own part exists. The
  // clock it hands over reads the static now afresh on each call, so a test moves the server's
  // time just by changing now.
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.now = [] { return now.load(); };
    return options;
  }
  // The clock is shared by the tests and some of them move it on, so it goes back to noon before
  // the account is made.
  MissionEndpointsTest() : ServerApiFixture(Options()) {
    now = kMarchTenthNoon;
    SignUp();
    Post("user_status.php");
  }

  void Order(const HomeOrder& order) { peer_.server().OrderHome(userId_, order); }
  Json Record() { return Post("get_mission_record.php")["record"]; }
  static Json One(int id) { return {{"mission_id", id}, {"clear_flg", 1}}; }
  // Takes the mission as any JSON, so the same helper sends one object, a list, or a body
  // malformed on purpose.
  Json Claim(const char* endpoint, Json mission, long status = 200) {
    return Post(endpoint, {{"mission", std::move(mission)}}, status);
  }
  // The daily missions of today, by id.
  std::set<int> Offered() {
    std::set<int> ids;
    // Kept in a named value: looping over a member of a temporary reply would leave the loop
    // reading a destroyed object.
    const Json daily = Post("get_daily_mission.php");
    for (const Json& m : daily["dailyMissionList"]) ids.insert(m["id"].get<int>());
    return ids;
  }

  static inline std::atomic<std::int64_t> now{kMarchTenthNoon};
};

TEST_F(MissionEndpointsTest, AStandardClaimGivesItsRewardOnceAndCounts) {
  Order({.counters = {{"bath_report", 10}}});
  const Json before = Post("user_status.php");
  const Json reply = Claim("set_standard_mission.php", One(101));  // ten baths: 100 coins
  EXPECT_EQ(reply["coin"], before["coin"].get<int>() + 100);
  // The repeat is answered with 200 and the unchanged total, not refused, so sending a claim again
  // does no harm.
  const Json again = Claim("set_standard_mission.php", One(101));
  EXPECT_EQ(again["coin"], reply["coin"]) << "a claim sent twice counts once";
  EXPECT_EQ(Record()["standard_mission_clear"], 1);
  EXPECT_EQ(Record()["get_coin"], 100);
  const Json standard = Post("get_standard_mission.php");
  for (const Json& m : standard["standardMissionList"])
    EXPECT_EQ(m["clear_flg"].is_null(), m["id"] != 101) << m.dump();
}

TEST_F(MissionEndpointsTest, ClaimsThatCannotBeMetGiveNothing) {
  Order({.counters = {{"bath_report", 9}}});
  const Json before = Post("user_status.php");
  EXPECT_EQ(Claim("set_standard_mission.php", One(101), 400)["code"], kInvalid) << "nine baths of ten";
  EXPECT_EQ(Claim("set_standard_mission.php", One(999), 400)["code"], kInvalid) << "no such mission";
  EXPECT_EQ(Claim("set_standard_mission.php", Json{{"mission_id", 101}}, 400)["code"], kValidation);
  EXPECT_EQ(Claim("set_standard_missions.php", One(101), 400)["code"], kValidation) << "a list is wanted";
  // One unmet mission in a list refuses the whole list.
  Order({.weatherCity = 3});
  // The mission that can be met comes first, so a server paying as it walked the list would
  // already have given its reward when 101 fails. The unchanged coins and the zero count below
  // rule that out.
  EXPECT_EQ(Claim("set_standard_missions.php", Json::array({One(106), One(101)}), 400)["code"], kInvalid);
  EXPECT_EQ(Post("user_status.php")["coin"], before["coin"]);
  EXPECT_EQ(Record()["standard_mission_clear"], 0);
}

TEST_F(MissionEndpointsTest, DailyClaimsFollowTheMissionDay) {
  const std::set<int> offered = Offered();
  ASSERT_TRUE(offered.contains(1)) << "the bath mission is offered every day";
  EXPECT_EQ(Claim("set_daily_mission.php", One(1), 400)["code"], kInvalid) << "no bath yet";
  // A bath before this mission day's 04:00 is yesterday's.
  Order({.dates = {{"bathing_report_up_date", "2026-03-10 03:59:59"}}});
  EXPECT_EQ(Claim("set_daily_mission.php", One(1), 400)["code"], kInvalid);
  Order({.dates = {{"bathing_report_up_date", "2026-03-10 04:00:00"}}});
  // Read just before the claim, since the reply carries the new total and not the reward: 20 more
  // than this.
  const int exp = Post("user_status.php")["exp"].get<int>();
  EXPECT_EQ(Claim("set_daily_mission.php", One(1))["exp"], exp + 20);
  EXPECT_EQ(Record()["daily_mission_clear"], 1);
  const Json daily = Post("get_daily_mission.php");
  for (const Json& m : daily["dailyMissionList"])
    EXPECT_EQ(m["clear_flg"], m["id"] == 1 ? 1 : 0) << m.dump();
  // A mission not offered today cannot be claimed.
  for (int id = 2; id <= 7; ++id)
    if (!offered.contains(id)) EXPECT_EQ(Claim("set_daily_mission.php", One(id), 400)["code"], kInvalid) << id;
  // The next mission day offers the bath mission again, unclaimed.
  now += 17 * 3600;  // 05:00 of the next mission day, within the token's life
  // Noon plus 17 hours is 05:00 on the 11th, one hour past the change of day, so the earlier claim
  // no longer shows.
  EXPECT_EQ(Post("get_daily_mission.php")["dailyMissionList"][0]["clear_flg"], 0);
}

TEST_F(MissionEndpointsTest, ClaimingAllGivesEveryRewardAndCountsEach) {
  Order({.weatherCity = 5, .counters = {{"login_days", 6}}});  // the log-in of today makes 7
  const Json before = Post("user_status.php");
  const Json reply = Claim("set_standard_missions.php", Json::array({One(106), One(107)}));
  EXPECT_EQ(reply["coin"], before["coin"].get<int>() + 150);
  EXPECT_EQ(Record()["standard_mission_clear"], 2);
  // An empty list is valid and answers the current totals, unlike a single object sent to this
  // endpoint.
  EXPECT_EQ(Claim("set_standard_missions.php", Json::array())["coin"], reply["coin"]) << "nothing to claim";
}

TEST_F(MissionEndpointsTest, EveryKindOfTheSampleMissionsReadsARecordKey) {
  const std::set<int> readOtherwise = {1, 5, 10, 11};  // stories read, weather area, level, intimacy
  const Json record = Record();
  for (const SampleMission& m : StandardMissions()) {
    if (readOtherwise.contains(m.missionType)) continue;
    const std::string key(RecordKeyOf(false, m.missionType));
    EXPECT_TRUE(record.contains(key)) << m.id << " reads \"" << key << "\"";
  }
  // With true, the kinds 1 to 6 must each name a key the record holds; 7, the first past them,
  // gives an empty name.
  for (int kind = 1; kind <= 6; ++kind) EXPECT_TRUE(record.contains(std::string(RecordKeyOf(true, kind)))) << kind;
  EXPECT_TRUE(RecordKeyOf(true, 7).empty());
}

TEST_F(MissionEndpointsTest, StepsAreKeptPerDateAndCountedOnce) {
  // Two dates with the same count: the sum of 6000 shows that equal counts on different dates are
  // both kept.
  Post("set_user_steps.php", {{"steps", Json::array({{{"date", "2026-03-08"}, {"steps", 3000}},
                                                     {{"date", "2026-03-09"}, {"steps", 3000}}})}});
  EXPECT_EQ(Record()["steps"], 6000);
  // The same date again replaces its count.
  Post("set_user_steps.php", {{"steps", Json::array({{{"date", "2026-03-09"}, {"steps", 4500}}})}});
  // 3000 + 4500 = 7500; adding the resent date instead of replacing it would give 10500.
  EXPECT_EQ(Record()["steps"], 7500);
  Post("set_user_steps.php", {{"steps", Json::array()}});
  EXPECT_EQ(Record()["steps"], 7500);
  // An unpadded date, a negative count, a day that does not exist and a missing date. The second
  // names a stored date, so the total checked afterwards would change if the bad value got in.
  for (const Json& bad : {Json{{"date", "2026-3-9"}, {"steps", 1}}, Json{{"date", "2026-03-09"}, {"steps", -1}},
                          Json{{"date", "2026-02-30"}, {"steps", 1}}, Json{{"steps", 1}}})
    EXPECT_EQ(Post("set_user_steps.php", {{"steps", Json::array({bad})}}, 400)["code"], kValidation) << bad.dump();
  EXPECT_EQ(Record()["steps"], 7500);
}

TEST_F(MissionEndpointsTest, OpeningThePedometerCountsAndRewardsOnceADay) {
  const Json before = Post("user_status.php");
  const Json first = Post("set_open_pedometer.php");
  EXPECT_EQ(first["exp"], before["exp"].get<int>() + 5);
  EXPECT_EQ(first["coin"], before["coin"].get<int>() + 5);
  EXPECT_TRUE(first.contains("intimacy"));
  const Json second = Post("set_open_pedometer.php");
  EXPECT_EQ(second["coin"], first["coin"]);
  // Both openings count although the second paid nothing: the counter goes by opening, the reward
  // by mission day.
  const Json record = Record();
  EXPECT_EQ(record["check_pedometer"], 2);
  EXPECT_EQ(record["pedometer_up_date"], "2026-03-10 12:00:00");
  now += 17 * 3600;  // 05:00 of the next mission day, within the token's life
  EXPECT_EQ(Post("set_open_pedometer.php")["coin"], first["coin"].get<int>() + 5);
}

}  // namespace
}  // namespace nk::localserver
