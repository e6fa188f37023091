/*
 * Feeds mission replies, parsed from JSON, and a small text table to the two row builders and
 * checks the rows that come out. A row joins three sources by mission id: the mission entry, its
 * text and its reward entry. Standard and daily missions differ in the list names they read and in
 * how the deadline is found.
 */
#include "foundation/status/MissionRows.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

using Json = nlohmann::json;

// Only ids 101 and 1 have texts, so the other missions show what a row looks like when the lookup
// finds nothing.
MissionTextTable Texts() {
  MissionTextTable texts;
  texts.list = {{101, "お風呂の習慣", "お風呂に10回入ろう。"}, {1, "お風呂に入ろう", "湯船につかろう。"}};
  return texts;
}

TEST(MissionRows, StandardRowsTakeTheirTextsRewardsAndDeadlineByTheRule) {
  const MissionTextTable texts = Texts();
  // Ids and numbers arrive both as JSON numbers and as strings, and the two must match each other:
  // mission 101 is a number, while its first reward names "101". That mission has two reward
  // entries, and the first one supplies the values, type 5 with 100 rather than type 2 with 1.
  const Json reply = Json::parse(R"({
    "standardMissionList": [
      {"id": 101, "mission_type": "15", "mission_value": 10, "target_character": 0, "mission_term_flg": 1,
       "mission_end_date": "2026-12-31 23:59:59", "clear_flg": null},
      {"id": "102", "mission_type": 15, "mission_value": 50, "target_character": 2, "mission_term_flg": 0,
       "mission_end_date": "2026-12-31 23:59:59", "clear_flg": 1},
      {"mission_type": 1},
      {"id": 103, "mission_type": "fifteen", "mission_value": 5}],
    "standardMissionItemList": [
      {"standard_mission_id": "101", "item_type": 5, "target_character": 3, "item_value": 100},
      {"standard_mission_id": 101, "item_type": 2, "target_character": 0, "item_value": 1}]})");
  const MissionRowList rows = StandardMissionRows(reply, &texts);
  ASSERT_EQ(rows.size(), 3u) << "the mission without an id is left out";

  const MenuProposalScrollData& first = *rows[0];
  EXPECT_EQ(first.id, 101);
  EXPECT_EQ(first.missionType, 15);
  EXPECT_EQ(first.clearFlag, 0) << "null is not claimed";
  ASSERT_TRUE(first.missionEndDate);
  EXPECT_EQ(*first.missionEndDate, DateTime(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(first.name, "お風呂の習慣");
  EXPECT_EQ(first.missionCategory, Constants::MissionCategory::Standard);
  EXPECT_EQ(first.rewardType, Constants::PresentType::Coin) << "the first reward row of the id";
  EXPECT_EQ(first.rewardTargetCharacter, 3);
  EXPECT_EQ(first.rewardValue, 100);

  const MenuProposalScrollData& second = *rows[1];
  // The second mission carries a valid end date, but its mission_term_flg is 0, and the flag
  // decides.
  EXPECT_FALSE(second.missionEndDate) << "no term, no deadline";
  EXPECT_EQ(second.clearFlag, 1);
  EXPECT_EQ(second.targetCharacter, 2);
  EXPECT_EQ(second.name, "") << "no table row";
  EXPECT_EQ(second.rewardType, Constants::PresentType::None);
  EXPECT_EQ(second.rewardValue, 0);

  // Index 2 is mission 103, because the entry without an id takes no place in the list. One
  // unreadable field does not drop the row: "fifteen" gives type 0 while the value 5 is still
  // read.
  EXPECT_EQ(rows[2]->missionType, 0) << "an unreadable value reads 0";
  EXPECT_EQ(rows[2]->missionValue, 5);
}

TEST(MissionRows, ADailyMissionEndsAtFourTheNextDayAcrossAYearEnd) {
  const MissionTextTable texts = Texts();
  // The daily deadline comes from clear_date, not from mission_date: the second mission has a
  // usable mission_date of 20240510, yet its clear_date cannot be read and it gets no deadline.
  // For the first, 2024-12-31 plus one day at 04:00 gives 2025-01-01 04:00:00, which carries over
  // both month and year.
  const Json reply = Json::parse(R"({
    "dailyMissionList": [
      {"id": 1, "mission_type": 3, "mission_value": 1, "clear_item_receive_flg": 1, "clear_flg": 0,
       "mission_date": 20241231, "clear_month": 202412, "clear_date": "2024-12-31"},
      {"id": 2, "mission_type": 7, "mission_value": 1, "clear_item_receive_flg": 0, "clear_flg": 1,
       "mission_date": 20240510, "clear_month": 202405, "clear_date": "not a day"}],
    "dailyMissionItemList": [{"daily_mission_id": 1, "item_type": 2, "target_character": 0, "item_value": 20}]})");
  const MissionRowList rows = DailyMissionRows(reply, &texts);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[0]->missionEndDate);
  EXPECT_EQ(*rows[0]->missionEndDate, DateTime(2025, 1, 1, 4, 0, 0));
  // The daily entries have neither a term flag nor a target character, so the 1 here and the 0
  // below are supplied by the row builder.
  EXPECT_EQ(rows[0]->mission_term_flg, 1);
  EXPECT_EQ(rows[0]->missionDate, 20241231);
  EXPECT_EQ(rows[0]->clearMonth, 202412);
  EXPECT_EQ(rows[0]->targetCharacter, 0);
  EXPECT_EQ(rows[0]->missionCategory, Constants::MissionCategory::Daily);
  EXPECT_EQ(rows[0]->body, "湯船につかろう。");
  EXPECT_EQ(rows[0]->rewardType, Constants::PresentType::Exp);
  EXPECT_FALSE(rows[1]->missionEndDate);
  // The claimed state follows clear_flg: this entry has clear_flg 1 and clear_item_receive_flg 0.
  EXPECT_EQ(rows[1]->clearFlag, 1);
}

TEST(MissionRows, RepliesWithoutListsGiveNoRows) {
  // The three replies cover absent lists, lists of the wrong JSON type and a root that is not an
  // object. The null text table must be accepted as well.
  for (const char* text : {"{}", R"({"dailyMissionList": 3, "standardMissionList": "x"})", "[]"}) {
    const Json reply = Json::parse(text);
    EXPECT_TRUE(DailyMissionRows(reply, nullptr).empty()) << text;
    EXPECT_TRUE(StandardMissionRows(reply, nullptr).empty()) << text;
  }
}

}  // namespace
}  // namespace nk
