// The shop of the local server: the list with the account's marks, the purchase that the
// server pays from its own coins, the costume sets of each character and the companion that
// wears its saved set.
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/ShopCatalog.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-20 20:00:00 in Japan.
constexpr std::int64_t kNow = 1797764400;

// The server's clock stands still at kNow, so nothing in these tests depends on the day they run.
// Each test starts with a newly signed-up account.
class ShopEndpointsTest : public testing::ServerApiFixture {
 protected:
  // Static because the constructor below calls it for the base class, before this object's own
  // part exists.
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.now = [] { return kNow; };
    options.tokenLifetimeSeconds = 0;
    return options;
  }
  ShopEndpointsTest() : ServerApiFixture(Options()) {}

  void SetUp() override { SignUp(); }

  // Coins reach the account as a present: it is laid directly into the server, then claimed over
  // the endpoint like any other. The assertion leaves only this helper, not the test that called
  // it; a failed claim then shows up again in the balances and purchases that follow.
  void GiveCoins(int coins) {
    const int id = peer_.server().GivePresent(userId_, {"コイン", "", 5, 0, coins, std::nullopt});
    ASSERT_EQ(Post("set_receive_present.php", {{"present_id", id}})["code"], 0);
  }
  std::int64_t Coins() { return peer_.server().FindAccount(userId_)->coin; }
  // For requests that must be refused: 400 is handed to Post, and the code of the reply comes
  // back. A reply without a code gives -1, which no test here expects.
  std::int64_t Code(std::string_view endpoint, Json request) {
    return Post(endpoint, std::move(request), 400).value("code", std::int64_t{-1});
  }
  // Keyed by item id, so a test need not know the order of the list. Looking up an id that is not
  // there adds a null row, and its comparison fails instead of crashing.
  std::map<int, Json> ShopRows() {
    std::map<int, Json> rows;
    // The reply is held by name so that its rows stay alive while the loop runs over them.
    const Json reply = Post("get_shop_list.php");
    for (const Json& row : reply["shopData"]) rows[row["id"].get<int>()] = row;
    return rows;
  }
  // Builds one costume set with the key spellings the endpoints use. The defaults are the usual
  // room and empty slots; 0 means nothing is worn there. Set(301, 173, 0, 320) is outfit 301 in
  // room 173 with no head item and 320 in the first face slot.
  static Json Set(int clothes, int background = 173, int head = 0, int face1 = 0, int face2 = 0, int ear = 0,
                  int neck = 0) {
    return {{"clothes", clothes},       {"background", background},  {"accessary_head", head},
            {"accessary_face_1", face1}, {"accessary_face_2", face2}, {"accessary_ear", ear},
            {"accessary_neck", neck}};
  }
  // Both sets travel in one request, so a fault in either can refuse both. The main set is the one
  // the companion wears.
  Json SaveSets(int character, Json main, Json status) {
    return Post("set_user_character.php",
                {{"character_id", character}, {"user_chracter", std::move(main)},
                 {"user_status_chracter", std::move(status)}});
  }
};

TEST_F(ShopEndpointsTest, TheListHoldsEveryItemOfTheTableWithTheRecordsKeysInOrder) {
  const Json list = Post("get_shop_list.php")["shopData"];
  ASSERT_EQ(list.size(), ShopCatalog::BuiltIn().items().size());
  // ordered_json keeps the keys as they were sent; the plain json type would sort them and hide a
  // wrong order.
  std::vector<std::string> keys;
  for (const auto& [key, value] : list[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "price", "clothes_type", "unlock_character_id",
                                            "unlock_character_intimacy", "unlock_level", "unlock_scenario",
                                            "status_type1", "status_value1", "status_type2", "status_value2",
                                            "active_start", "active_end", "checked", "user_buy"}));
  std::map<int, Json> rows = ShopRows();
  EXPECT_EQ(rows[1]["user_buy"], 1) << "the everyday outfits and the usual room are every account's";
  EXPECT_EQ(rows[173]["user_buy"], 1);
  EXPECT_EQ(rows[101]["user_buy"], 0);
  EXPECT_EQ(rows[101]["price"], 300);
  EXPECT_EQ(rows[101]["status_type1"], 2) << "a paid outfit raises intimacy";
  EXPECT_EQ(rows[901]["unlock_level"], 3);
}

TEST_F(ShopEndpointsTest, LookedAtItemsAreMarkedOnceAndUnknownIdsArePassedOver) {
  // One request mixes an item named twice, an id as text and an id outside the table; it still
  // succeeds, and the known ones are marked.
  EXPECT_EQ(Post("set_check_item.php", {{"items", {101, "110", 101, 999999}}})["code"], 0);
  std::map<int, Json> rows = ShopRows();
  EXPECT_EQ(rows[101]["checked"], 1);
  EXPECT_EQ(rows[110]["checked"], 1) << "an id read through its text";
  EXPECT_EQ(rows[111]["checked"], 0);
  // Unlike an unknown id, a wrong shape refuses the request: no array, a text that is no number,
  // an object in place of an id.
  for (const Json& bad : {Json("101"), Json::array({"x"}), Json::array({Json::object()})})
    EXPECT_EQ(Code("set_check_item.php", {{"items", bad}}), 10010001) << bad.dump();
  EXPECT_EQ(Code("set_check_item.php", Json::object()), 10010001);
}

TEST_F(ShopEndpointsTest, APurchaseIsPaidFromTheServersCoinsWhateverTheAppTells) {
  GiveCoins(450);
  EXPECT_EQ(Post("set_user_buy_item.php", {{"shop_id", 101}, {"coin", 450}})["code"], 0);
  // 450 held less the 300 of item 101.
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(ShopRows()[101]["user_buy"], 1);
  // The app believes it has plenty; the server holds 150 and refuses a 200 item.
  EXPECT_EQ(Code("set_user_buy_item.php", {{"shop_id", 140}, {"coin", 99999}}), 20010001);
  // The told 99999 neither bought the item nor changed the balance.
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(ShopRows()[140]["user_buy"], 0);
  EXPECT_EQ(Code("set_user_buy_item.php", {{"shop_id", 101}, {"coin", 150}}), 20010000) << "bought once";
  EXPECT_EQ(Code("set_user_buy_item.php", {{"shop_id", 777}, {"coin", 150}}), 20010003);
  EXPECT_EQ(Code("set_user_buy_item.php", {{"shop_id", "x"}}), 10010001);
  // Exactly the coins it costs suffice.
  EXPECT_EQ(Post("set_user_buy_item.php", {{"shop_id", 120}, {"coin", 150}})["code"], 0);
  // Item 120 costs 120, so 150 - 120 leaves 30. The request before it was refused for another
  // reason, and the balance was still 150.
  EXPECT_EQ(Coins(), 30);

  const Json record = Post("get_mission_record.php")["record"];
  // 300 + 120: only the two purchases that went through count, in the coins used, the costume
  // count and the history alike.
  EXPECT_EQ(record["use_coin"], 420);
  EXPECT_EQ(record["costume"], 2);
  const Json history = Post("get_user_buy_item_list.php")["item"];
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0]["id"], 101);
  EXPECT_EQ(history[0]["price"], 300);
}

TEST_F(ShopEndpointsTest, CostumeSetsStartAsTheEverydayCostumeAndAreKeptPerCharacter) {
  const Json first = Post("get_user_character.php", {{"character_id", 3}});
  // The everyday outfit has the same id as its character, so a character without a saved set
  // answers Set(3) for 3 and Set(2) for 2.
  EXPECT_EQ(first["user_chracter"], Json::array({Set(3)}));
  EXPECT_EQ(first["user_status_chracter"], Json::array({Set(3)}));

  GiveCoins(1000);
  // Coins() is read anew in each round, so the second request tells the balance the first one
  // left.
  for (int id : {301, 320}) ASSERT_EQ(Post("set_user_buy_item.php", {{"shop_id", id}, {"coin", Coins()}})["code"], 0);
  EXPECT_EQ(SaveSets(3, Set(301, 173, 0, 320), Set(3))["code"], 0);
  const Json saved = Post("get_user_character.php", {{"character_id", 3}});
  EXPECT_EQ(saved["user_chracter"], Json::array({Set(301, 173, 0, 320)}));
  // The two sets are kept apart: the new outfit went into the main set only.
  EXPECT_EQ(saved["user_status_chracter"], Json::array({Set(3)}));
  EXPECT_EQ(Post("get_user_character.php", {{"character_id", 2}})["user_chracter"], Json::array({Set(2)}));
  EXPECT_EQ(Post("get_mission_record.php")["record"]["changeing_cloth_flag"], 1);

  peer_.Restart();
  EXPECT_EQ(Post("get_user_character.php", {{"character_id", 3}})["user_chracter"],
            Json::array({Set(301, 173, 0, 320)}))
      << "kept across a restart";
}

TEST_F(ShopEndpointsTest, ASetIsRefusedWholeForAnItemNotOwnedNotForTheCharacterOrInTheWrongSlot) {
  // Each case is a main set with one fault and the code it must be refused with. 20010002 stands
  // for an item not owned, 20010003 for one that is unknown or does not fit, 10010001 for a value
  // that cannot be read as an id. Since Set takes only numbers, the text case patches its ear slot
  // afterwards.
  struct Case {
    const char* what;
    Json main;
    std::int64_t code;
  };
  const Case cases[] = {
      {"an outfit not owned", Set(101), 20010002},
      {"another character's outfit", Set(2), 20010003},
      {"a hat in the outfit slot", Set(110), 20010003},
      {"an unknown item", Set(1, 173, 4242), 20010003},
      {"no outfit", Set(0), 20010003},
      {"a negative id", Set(1, 173, -5), 10010001},
      {"a text that is no number", Json(Set(1)).patch(Json::array({{{"op", "replace"}, {"path", "/accessary_ear"}, {"value", "ear"}}})), 10010001},
  };
  // The status set is good every time, so the refusal comes from the main set alone.
  for (const Case& c : cases)
    EXPECT_EQ(Code("set_user_character.php",
                   {{"character_id", 1}, {"user_chracter", c.main}, {"user_status_chracter", Set(1)}}),
              c.code)
        << c.what;
  // The sets are good here, but there is no character 6; the next request leaves out the status
  // set.
  EXPECT_EQ(Code("set_user_character.php", {{"character_id", 6}, {"user_chracter", Set(1)}, {"user_status_chracter", Set(1)}}),
            10010001);
  EXPECT_EQ(Code("set_user_character.php", {{"character_id", 1}, {"user_chracter", Set(1)}}), 10010001);
  EXPECT_EQ(Post("get_user_character.php", {{"character_id", 1}})["user_chracter"], Json::array({Set(1)}))
      << "nothing of a refused request is kept";
  // A refused change does not count as a change of clothes for the missions either.
  EXPECT_EQ(Post("get_mission_record.php")["record"]["changeing_cloth_flag"], 0);
  // An empty background is allowed, while 0 as the outfit was refused above.
  EXPECT_EQ(SaveSets(1, Set(1, 0), Set(1))["code"], 0) << "background 0: the camera picture";
}

TEST_F(ShopEndpointsTest, TheCompanionWearsItsSavedMainSetInTheStatusAndAfterAChange) {
  GiveCoins(1000);
  ASSERT_EQ(Post("set_user_data.php", {{"userData", {{"character_id", 2}}}})["code"], 0);
  ASSERT_EQ(Post("set_user_buy_item.php", {{"shop_id", 201}, {"coin", 1000}})["code"], 0);
  ASSERT_EQ(Post("set_user_buy_item.php", {{"shop_id", 250}, {"coin", 700}})["code"], 0);
  // The neck is the last slot, so 250 is passed after four empty ones.
  ASSERT_EQ(SaveSets(2, Set(201, 173, 0, 0, 0, 0, 250), Set(2))["code"], 0);
  Json home = Post("user_status.php")["home_character"];
  EXPECT_EQ(home["id"], 2);
  EXPECT_EQ(home["clothes"], 201);
  EXPECT_EQ(home["background"], 173);
  EXPECT_EQ(home["accessary_neck"], 250);

  ASSERT_EQ(Post("set_user_data.php", {{"userData", {{"character_id", 4}}}})["code"], 0);
  home = Post("user_status.php")["home_character"];
  // Character 4 has no saved set and falls back to its everyday outfit; the neck item of character
  // 2 must not stay on.
  EXPECT_EQ(home["clothes"], 4);
  EXPECT_EQ(home["accessary_neck"], 0);
  ASSERT_EQ(Post("set_user_data.php", {{"userData", {{"character_id", 2}}}})["code"], 0);
  EXPECT_EQ(Post("user_status.php")["home_character"]["clothes"], 201) << "back in the set it saved";
  // The server's stored profile follows the change too, not just the reply.
  EXPECT_EQ(peer_.server().FindProfile(userId_)->homeClothes, 201);
}

}  // namespace
}  // namespace nk::localserver
