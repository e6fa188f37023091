/*
 * Checks the player status kept per engine: how server replies overwrite it, what a reset clears
 * and when the menu badge lights. Replies are decoded from JSON into typed structures and handed
 * to ReceiveAPI, one overload for the status and one for the profile, both writing into the same
 * object. The badge walks the daily and total mission lists and asks the rule registered in
 * MissionConditions about the missions not yet claimed.
 */
#include "foundation/status/UserStatusManager.h"

#include <gtest/gtest.h>

#include "foundation/server/ReplyFields.h"
#include "foundation/status/MissionConditions.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

TEST(UserStatusManager, ReceiveStatusReplacesTheIntimacyListsAndLeavesTheWeather) {
  Engine engine;
  UserStatusManager& status = UserStatusManager::Of(engine);
  // The starting values are chosen to show up if they survive. The lists hold five nines while the
  // reply brings three entries, so writing over the front or appending would leave nines behind.
  // The weather differs from the reply's in each field checked later.
  status.lv = 17;
  status.intimacy = {9, 9, 9, 9, 9};
  status.id = {9, 9, 9, 9, 9};
  status.weather_city_id = 13;
  status.weather_weather = 4;
  status.weather_lowest_tempature = 3.5f;
  status.ReceiveAPI(DecodeReply<ApiResponseUserStatus>(R"({
    "exp": 500, "coin": 20, "birthday_month": 2, "birthday_day": 29,
    "home_character": {"id": 4, "intimacy": 77, "clothes": 401, "background": 9, "accessary_ear": 3},
    "character_intimacy": [{"intimacy": 30, "character_id": 3}, {"intimacy": 10, "character_id": 1},
                           {"intimacy": 20, "character_id": 2}],
    "badges": {"memory": 1, "shop": 0, "info": 5, "present": 2},
    "weather": {"city_id": 1, "weather": 9, "lowest_tempature": 1, "highest_tempature": 2},
    "review": {"app_review_flg": 1, "sns_review_flg": 1, "sns_review_date": "2024-01-02 03:04:05"}})"));
  // The reply carries no level, yet the old 17 must not remain.
  EXPECT_EQ(status.lv, 1);
  EXPECT_EQ(status.exp, 500);
  EXPECT_EQ(status.coin, 20);
  EXPECT_EQ(status.home_birthday_month, 2);
  EXPECT_EQ(status.home_birthday_day, 29);
  EXPECT_EQ(status.character_id, 4);
  EXPECT_EQ(status.character_intimacy, 77);
  EXPECT_EQ(status.character_clothes, 401);
  EXPECT_EQ(status.character_accessary_ear, 3);
  // Both lists keep the order of the reply, not the order of the ids, and stay parallel: position
  // 0 holds intimacy 30 for character 3. Sorting just one of them would break the pairing.
  EXPECT_EQ(status.intimacy, (std::vector<int>{30, 10, 20}));
  EXPECT_EQ(status.id, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(status.badges_info, 5);
  EXPECT_EQ(status.sns_review_flg, 1);
  EXPECT_EQ(status.sns_review_date, DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(status.weather_city_id, 13);
  EXPECT_EQ(status.weather_weather, 4);
  EXPECT_EQ(status.weather_lowest_tempature, 3.5f);

  // The profile reply lands on top of the status reply: exp goes from 500 to 600, and its
  // "character" replaces the home character's id, 4 becoming 5.
  status.ReceiveAPI(DecodeReply<ApiResponseUserProfile>(
      R"({"player_name": "みな", "exp": 600, "heroine_last_name": "山田", "heroine_first_name": "花",
          "birthday_month": 3, "birthday_day": 1, "favor_character": 2, "profile_comment": "よろしく", "character": 5})"));
  EXPECT_EQ(status.player_name, "みな");
  EXPECT_EQ(status.exp, 600);
  EXPECT_EQ(status.heroine_last_name, "山田");
  EXPECT_EQ(status.birthday_month, 3);
  EXPECT_EQ(status.home_birthday_month, 2);  // the profile's birthday is a field of its own
  EXPECT_EQ(status.favor_character, 2);
  EXPECT_EQ(status.profile_comment, "よろしく");
  EXPECT_EQ(status.character_id, 5);

  status.InitializeAll();
  EXPECT_EQ(status.exp, 0);
  EXPECT_EQ(status.character_id, 0);
  EXPECT_EQ(status.badges_present, 0);
  // The reset does clear the weather, which the status reply left alone.
  EXPECT_EQ(status.weather_city_id, 0);
  EXPECT_EQ(status.player_name, "みな");  // not one of the reset fields
}

// The first engine is gone before the second is made, so a status held in a static would still
// show 99 coins here.
TEST(UserStatusManager, EachEngineStartsFromTheInitialValues) {
  {
    Engine engine;
    UserStatusManager::Of(engine).coin = 99;
  }
  Engine engine;
  EXPECT_EQ(UserStatusManager::Of(engine).coin, 0);
  EXPECT_EQ(UserStatusManager::Of(engine).lv, 0);
}

TEST(UserStatusManager, MissionBadgeTestsEveryOpenMission) {
  Engine engine;
  UserStatusManager& status = UserStatusManager::Of(engine);
  EXPECT_FALSE(status.badges_menu());  // both lists empty

  std::vector<int> tested;
  // The rule both answers and writes: it stores the progress in the row it is given. It captures
  // the local list by reference and records which missions were asked about, in order.
  MissionConditions::Of(engine).SetRule([&](MenuProposalScrollData& m) {
    tested.push_back(m.id);
    m.progress = m.missionValue;
    return m.missionType == 7;
  });
  auto mission = [](int id, int type, int clearFlag) {
    auto m = std::make_shared<MenuProposalScrollData>();
    m->id = id;
    m->missionType = type;
    m->missionValue = 3;
    m->clearFlag = clearFlag;
    return m;
  };
  // Mission 1 is of the type the rule accepts, but its clear flag is 1, so it is passed over
  // without calling the rule. Only 2 and 3 are asked, daily before total.
  status.dailyMissionData = {mission(1, 7, 1), mission(2, 1, 0)};
  status.totalMissionData = {mission(3, 2, 0)};
  EXPECT_FALSE(status.badges_menu());  // the only met mission is already claimed
  EXPECT_EQ(tested, (std::vector<int>{2, 3}));

  status.totalMissionData.push_back(mission(4, 7, 0));
  // Mission 5 stands behind the met mission 4 and must still be tested. Stopping at the first hit
  // would leave its progress unset, since the rule is what fills it in.
  status.totalMissionData.push_back(mission(5, 1, 0));
  tested.clear();
  EXPECT_TRUE(status.badges_menu());
  EXPECT_EQ(tested, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(status.totalMissionData.back()->progress, 3);

  for (auto& m : status.totalMissionData) m->clearFlag = 1;
  for (auto& m : status.dailyMissionData) m->clearFlag = 1;
  EXPECT_FALSE(status.badges_menu());
}

TEST(MenuProposalScrollData, NewRowAndNoRuleMeansNotMet) {
  Engine engine;
  MenuProposalScrollData row;
  EXPECT_EQ(row.name, "");
  EXPECT_EQ(row.clearFlag, 0);
  EXPECT_FALSE(row.missionEndDate.has_value());
  EXPECT_EQ(row.rewardType, Constants::PresentType::None);
  // This engine has had no rule set, and the answer is then false instead of an error.
  EXPECT_FALSE(row.isConditionsClear(engine));
}

}  // namespace
}  // namespace nk
