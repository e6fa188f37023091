/*
 * Checks how a mission row is judged done from the player's record, the status and the server's
 * time. A case fills the record or status, builds a row and calls isConditionsClear, which answers
 * and, for standard rows, also leaves the progress and target in the row. Daily rows compare a
 * stored date with a mission day that starts at 04:00. The conditions have to be installed in the
 * engine first, which the shared fixture does as it is built. The menu badge is tested last, since
 * it rests on the same judgement.
 */
#include "life_tools/missions/MissionConditionRule.h"

#include <gtest/gtest.h>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/text/DateTimeFormat.h"
#include "tests/support/ServerNow.h"

namespace nk {
namespace {

// The member order matters: repositories and status are initialised from engine, so engine has to
// be declared before them.
struct Missions {
  Engine engine;
  RepositoryManager& repositories =
      engine.scenes().active().CreateObject("RepositoryManager").AddComponent<RepositoryManager>();
  UserStatusManager& status = UserStatusManager::Of(engine);

  Missions() { InstallMissionConditions(engine); }
  MissionRecord& Record() {
    // The record is created on the first call, so a test that has not yet called Record() runs
    // without one, a state the self-report check below relies on.
    if (!repositories.cacheRepository.missionRecord) repositories.cacheRepository.missionRecord.emplace();
    return *repositories.cacheRepository.missionRecord;
  }
  // Daily rows are judged by the server's time, so a test sets it here rather than passing a time
  // to isConditionsClear.
  void Now(DateTime now) { testing::SetServerNow(repositories.userInformationRepository, engine.clock(), now); }
  static MenuProposalScrollData Row(Constants::MissionCategory category, int type, int value = 1) {
    MenuProposalScrollData row;
    row.missionCategory = category;
    row.missionType = type;
    row.missionValue = value;
    return row;
  }
};

TEST(MissionConditions, TheMissionDayStartsAtFour) {
  // One minute before four still belongs to the day before, here across a month and a year: 1
  // January 03:59 gives 31 December 04:00.
  EXPECT_EQ(MissionDayStart(DateTime(2025, 1, 1, 3, 59, 0)), DateTime(2024, 12, 31, 4, 0, 0));
  EXPECT_EQ(MissionDayStart(DateTime(2025, 1, 1, 4, 0, 0)), DateTime(2025, 1, 1, 4, 0, 0));
  EXPECT_EQ(MissionDayStart(DateTime(2025, 3, 1, 23, 0, 0)), DateTime(2025, 3, 1, 4, 0, 0));
}

TEST(MissionConditions, ADailyMissionIsDoneWhenItsDateLiesInTheMissionDay) {
  struct Case {
    DateTime now;
    const char* bathDate;
    bool done;
  };
  // At 03:59 on 2 May the mission day is still the one begun on 1 May at 04:00, so a bath at 04:30
  // that day counts and one at 03:00 does not. A minute later a new day begins, and its first
  // second is included. Empty text and text that is no date count as not done.
  const Case cases[] = {
      {DateTime(2025, 5, 2, 3, 59, 0), "2025-05-01 04:30:00", true},
      {DateTime(2025, 5, 2, 3, 59, 0), "2025-05-01 03:00:00", false},
      {DateTime(2025, 5, 2, 4, 0, 0), "2025-05-02 04:00:00", true},
      {DateTime(2025, 5, 2, 4, 0, 0), "2025-05-02 03:59:59", false},
      {DateTime(2025, 5, 2, 12, 0, 0), "", false},
      {DateTime(2025, 5, 2, 12, 0, 0), "yesterday", false},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps the clock and the record of one from reaching the next.
    Missions m;
    m.Now(c.now);
    m.Record().bathing_report_up_date = c.bathDate;
    MenuProposalScrollData bath = Missions::Row(Constants::MissionCategory::Daily, 3);
    EXPECT_EQ(bath.isConditionsClear(m.engine), c.done) << ToString(c.now) << " / " << c.bathDate;
  }
  // No record exists until Record() is called three lines further on, so kind 7 is judged without
  // one; moving that call up would empty the check.
  Missions m;
  MenuProposalScrollData self = Missions::Row(Constants::MissionCategory::Daily, 7);
  EXPECT_TRUE(self.isConditionsClear(m.engine)) << "self report, even without a record";
  MenuProposalScrollData unknown = Missions::Row(Constants::MissionCategory::Daily, 8);
  m.Record().bathing_report_up_date = "2999-01-01 00:00:00";
  EXPECT_FALSE(unknown.isConditionsClear(m.engine));
}

// A row is done when its progress reaches its target, so kind 22 with target 0 is done at progress
// 0.
TEST(MissionConditions, StandardKindsTakeTheirProgress) {
  Missions m;
  MissionRecord& r = m.Record();
  // The list holds story ids: kind 1 takes its length, 2, while kind 2 looks for id 1 in it,
  // wherever it stands.
  r.read_scenario = {3, 1};
  r.use_coin = 40;
  // Bathing time is kept in seconds and cut to whole minutes: 119 / 60 gives 1, one short of the
  // target 2.
  r.bath_time = 119;
  r.profile = -2;
  r.bath_report = 9;
  m.status.intimacy = {0, 7507485};
  struct Case {
    int type;
    int value;
    int progress;
    int target;
    bool done;
  };
  const Case cases[] = {
      {1, 3, 2, 3, false},   // stories read
      {2, 7, 1, 1, true},    // story 1 read: a flag, whatever the server's value
      {14, 500, 40, 1, true},  // any coins spent
      {26, 2, 1, 2, false},  // whole minutes of bathing
      {22, 0, 0, 0, true},   // a negative profile counter reads 0
      {15, 10, 9, 10, false},
      {5, 1, 0, 1, false},   // no weather area
      {99, 0, 0, 0, true},   // an unknown kind keeps its progress
  };
  for (const Case& c : cases) {
    MenuProposalScrollData row = Missions::Row(Constants::MissionCategory::Standard, c.type, c.value);
    // This call has to come first, because it writes the progress and missionValue that the next
    // two lines read.
    EXPECT_EQ(row.isConditionsClear(m.engine), c.done) << c.type;
    EXPECT_EQ(row.progress, c.progress) << c.type;
    EXPECT_EQ(row.missionValue, c.target) << c.type;
  }
  MenuProposalScrollData intimacy = Missions::Row(Constants::MissionCategory::Standard, 11, 999);
  // Characters count from 1, so 2 selects the second intimacy entry, 7507485, and 4 lies past the
  // end of the two-entry list.
  intimacy.targetCharacter = 2;
  EXPECT_TRUE(intimacy.isConditionsClear(m.engine)) << "no table: beyond every threshold";
  EXPECT_EQ(intimacy.progress, 999);
  intimacy.targetCharacter = 4;
  EXPECT_FALSE(intimacy.isConditionsClear(m.engine)) << "a character the list lacks";
}

TEST(MissionConditions, EveryStandardKindReadsItsOwnCounter) {
  Missions m;
  MissionRecord& r = m.Record();
  // Each counter a different value, so a kind that reads another counter shows it.
  r.read_scenario = {4, 9, 1};
  r.takeover = 3;
  r.changeing_cloth_flag = 1;
  r.daily_mission_clear = 7;
  r.standard_mission_clear = 8;
  r.login_days = 9;
  r.get_coin = 12;
  r.use_coin = 13;
  r.bath_report = 15;
  r.listen_trivia = 16;
  r.check_pedometer = 17;
  r.alerm_set_flag = 18;
  r.divination = 19;
  r.todo = 20;
  r.review = 21;
  r.profile = 22;
  r.sleep_support = 23;
  r.costume = 24;
  r.steps = 2500000;
  // 26 minutes and 59 seconds, so rounding up instead of cutting would show 27.
  r.bath_time = 26 * 60 + 59;
  m.status.lv = 10;
  m.status.weather_city_id = 5;
  m.status.intimacy = {0, 0, 7507485};
  struct Case {
    int type;
    int progress;
    int target;  // the server's 1000, or 1 for the kinds that are done or not
  };
  // Kinds 2, 4, 5, 6 and 14 have their target replaced by 1, though their progress can be higher,
  // as 7 and 13 show. Among the kinds that keep the target 1000, the steps of kind 25 alone reach
  // it.
  const Case cases[] = {
      {1, 3, 1000},   {2, 1, 1},      {3, 3, 1000},   {4, 1, 1},     {5, 1, 1},     {6, 7, 1},    {7, 7, 1000},
      {8, 8, 1000},   {9, 9, 1000},   {10, 10, 1000}, {11, 999, 1000}, {12, 12, 1000}, {13, 13, 1000}, {14, 13, 1},
      {15, 15, 1000}, {16, 16, 1000}, {17, 17, 1000}, {18, 18, 1000}, {19, 19, 1000}, {20, 20, 1000}, {21, 21, 1000},
      {22, 22, 1000}, {23, 23, 1000}, {24, 24, 1000}, {25, 2500000, 1000}, {26, 26, 1000},
  };
  for (const Case& c : cases) {
    MenuProposalScrollData row = Missions::Row(Constants::MissionCategory::Standard, c.type, 1000);
    // Kind 11 needs a character; 3 picks the third intimacy entry, the one that is not zero.
    row.targetCharacter = 3;
    EXPECT_EQ(row.isConditionsClear(m.engine), c.progress >= c.target) << c.type;
    EXPECT_EQ(row.progress, c.progress) << c.type;
    EXPECT_EQ(row.missionValue, c.target) << c.type;
  }
}

TEST(MissionConditions, TheMenuBadgeLooksAtUnclaimedRowsOnly) {
  Missions m;
  auto claimed = std::make_shared<MenuProposalScrollData>(Missions::Row(Constants::MissionCategory::Daily, 7));
  // Kind 7 is done without any record, so the claimed flag is what keeps the badge off here.
  claimed->clearFlag = 1;
  m.status.dailyMissionData = {claimed};
  EXPECT_FALSE(m.status.badges_menu());
  auto open = std::make_shared<MenuProposalScrollData>(Missions::Row(Constants::MissionCategory::Standard, 15, 1));
  // The counter meets the row's target of 1, so this unclaimed row lights the badge although it
  // sits in the other list.
  m.Record().bath_report = 1;
  m.status.totalMissionData = {open};
  EXPECT_TRUE(m.status.badges_menu());
}

}  // namespace
}  // namespace nk
