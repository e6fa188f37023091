#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

class StoryEndpointsTest : public testing::ServerApiFixture {
 protected:
  StoryEndpointsTest() : ServerApiFixture(LocalServerOptions{}) { SignUp(); }

  std::vector<int> Totals(const Json& reply) {
    std::vector<int> totals;
    for (const Json& entry : reply["intimacy"]) totals.push_back(entry["intimacy"].get<int>());
    return totals;
  }
};

TEST_F(StoryEndpointsTest, ANewAccountHasReadNothingAndItsHeroineNamesComeWithTheList) {
  Json memory = Post("get_memory.php");
  EXPECT_EQ(memory["read"], Json::array());
  EXPECT_EQ(memory["heroine_last_name"], "");
  Post("set_user_profile.php", {{"profile", {{"heroine_last_name", "湯川"}, {"heroine_first_name", "ゆい"}}}});
  memory = Post("get_memory.php");
  EXPECT_EQ(memory["heroine_last_name"], "湯川");
  EXPECT_EQ(memory["heroine_first_name"], "ゆい");
}

// The first reading of each file rewards its character once; the reply lists all five in
// character order; the read list keeps the order of first reading, also in the missions.
TEST_F(StoryEndpointsTest, AFirstReadingRewardsItsCharacterOnceAndIsKeptInOrder) {
  Json reply = Post("set_read_scenario.php", {{"scenario", 21001}});
  ASSERT_EQ(reply["intimacy"].size(), 5u);
  EXPECT_EQ(reply["intimacy"][1]["character_id"], 2);
  EXPECT_EQ(Totals(reply), (std::vector<int>{0, 30, 0, 0, 0}));
  EXPECT_EQ(Totals(Post("set_read_scenario.php", {{"scenario", 21001}})), (std::vector<int>{0, 30, 0, 0, 0}));
  // A common story and its follow-on file reward the companion.
  Post("set_user_data.php", {{"userData", {{"character_id", 1}}}});
  Post("set_read_scenario.php", {{"scenario", 90001}});
  EXPECT_EQ(Totals(Post("set_read_scenario.php", {{"scenario", 90002}})), (std::vector<int>{60, 30, 0, 0, 0}));
  Post("set_read_scenario.php", {{"scenario", "11001"}});
  EXPECT_EQ(Post("get_memory.php")["read"], (Json{21001, 90001, 90002, 11001}));
  EXPECT_EQ(Post("get_mission_record.php")["record"]["read_scenario"], (Json{21001, 90001, 90002, 11001}));
  EXPECT_EQ(Post("user_status.php")["character_intimacy"][0]["intimacy"], 90);
}

// The tutorial is read before the first companion is chosen: it is kept as read and rewards
// no one (not a stand-in first character the user may never choose).
TEST_F(StoryEndpointsTest, TheTutorialReadBeforeTheFirstChoiceRewardsNoOne) {
  EXPECT_EQ(Totals(Post("set_read_scenario.php", {{"scenario", 100101}})), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Post("get_memory.php")["read"], (Json{100101}));
  Post("set_user_data.php", {{"userData", {{"character_id", 4}}}});
  EXPECT_EQ(Totals(Post("set_read_scenario.php", {{"scenario", 90001}})), (std::vector<int>{0, 0, 0, 30, 0}));
}

TEST_F(StoryEndpointsTest, AReportWithoutAStoryIdIsRefusedAndKeepsNothing) {
  for (const Json& bad : {Json::object(), Json{{"scenario", "x"}}, Json{{"scenario", 0}}, Json{{"scenario", -5}}})
    EXPECT_EQ(Post("set_read_scenario.php", bad, 400)["code"], 10010001) << bad.dump();
  EXPECT_EQ(Post("get_memory.php")["read"], Json::array());
}

}  // namespace
}  // namespace nk::localserver
