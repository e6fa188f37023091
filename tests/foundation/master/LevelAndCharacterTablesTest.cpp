/*
 * Checks the character, level, intimacy, shop and release tables through their components'
 * getters. Before the load each getter answers a fixed default and requests the table; afterwards
 * it searches the rows by id, level or stage. Repeated ids show that the first row answers. What a
 * missing row gives depends on the table: the level ladders return zero, existence checks return
 * false, and the other lookups throw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/master/ShopReleaseTableComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "platform/core/Log.h"
#include "tests/support/MasterTables.h"

namespace nk {
namespace {

// Id 2 stands twice with different names, which separates lookup by id from the plain lists.
constexpr const char* kChars =
    "id,name,name_H,age,birthday\n"
    "1,ひより,ひより,17,04/12\n"
    "2,みお,みお,18,08/03\n"
    "2,重複,じゅうふく,1,01/01\n";
// Serves both the experience and the intimacy ladder. Levels 0 and 3 are missing, one on each side
// of the range.
constexpr const char* kLadder = "level,next\n1,100\n2,250\n";
// id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,
// unlock_level,unlock_scenario,category_number,item_color,share
constexpr const char* kShop =
    "id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,unlock_level,"
    "unlock_scenario,category_number,item_color,share\n"
    "10,1001,ゆかた,300,4,2,3,5,7,7,1,2\n"
    "11,1002,背景,100,0,2,0,1,0,7,1,0\n"
    "12,1003,特別背景,100,1,5,0,1,0,3,9,0\n"
    "10,9999,二番目,1,1,1,1,1,1,1,1,1\n";
// The two stages fill different columns: level is 1 only for stage 2, intimacy and common only for
// stage 3.
constexpr const char* kRelease = "stage,level,intimacy,common,chara_id\n2,1,0,0,0\n3,0,1,1,0\n";

// Each number getter of the shop master: its answer before the table is parsed, and for the
// item 10 (the first of two rows with that id) once it is.
struct ShopGetter {
  const char* name;
  std::function<int(ShopMasterComponent&)> get;
  // The default given while there is no table. It is 1 for category, colour and share, and 0 for
  // the rest.
  int before;
  int item10;
};
// Item 10 has level 5 and scenario 7, so a getter reading the neighbouring column fails. Adding a
// getter means adding a row here, which both loops then check.
const ShopGetter kShopGetters[] = {
    {"cost", [](ShopMasterComponent& s) { return s.GetCost(10); }, 0, 300},
    {"clothes type", [](ShopMasterComponent& s) { return s.GetClothesType(10); }, 0, 4},
    {"unlock character", [](ShopMasterComponent& s) { return s.GetUnlockCharacterID(10); }, 0, 2},
    {"unlock intimacy", [](ShopMasterComponent& s) { return s.GetUnlockCharacterIntimacy(10); }, 0, 3},
    {"unlock level", [](ShopMasterComponent& s) { return s.GetUnlockLevel(10); }, 0, 5},
    {"unlock scenario, not unlock level", [](ShopMasterComponent& s) { return s.GetUnlockScenario(10); }, 0, 7},
    {"category", [](ShopMasterComponent& s) { return s.GetCategoryNumber(10); }, 1, 7},
    {"colour", [](ShopMasterComponent& s) { return s.GetItemColor(10); }, 1, 1},
    {"share", [](ShopMasterComponent& s) { return s.GetItemShare(10); }, 1, 2},
};

class MasterTables : public ::testing::Test {
 protected:
  Engine engine;
  test::TempContent content;
};

TEST_F(MasterTables, GettersAnswerTheirDefaultsUntilParsedAndStartTheLoad) {
  // AddTable only places the component; the getter call below is what starts its load.
  auto& chars = test::AddTable<CharMasterComponents>(engine, content, "Master/CharMaster", kChars);
  EXPECT_EQ(chars.GetCharName(1), "None");
  EXPECT_TRUE(chars.IsLoading());
  EXPECT_TRUE(chars.GetCharNameList().empty());
  EXPECT_TRUE(chars.GetCharIDList().empty());

  auto& exp = test::AddTable<UserExpTableComponent>(engine, content, "Master/UserExpTable", kLadder);
  EXPECT_EQ(exp.GetUserNextExp(1), 0);
  EXPECT_TRUE(exp.IsLoading());
  auto& intimacy = test::AddTable<CharaIntimacyTableComponent>(engine, content, "Master/Intimacy", kLadder);
  EXPECT_EQ(intimacy.GetUserNextIntimacy(1), 0);
  EXPECT_TRUE(intimacy.IsLoading());

  auto& shop = test::AddTable<ShopMasterComponent>(engine, content, "Master/ShopMaster", kShop);
  // False can mean not parsed as well as no such item, so before the load this is no proof that an
  // item is missing.
  EXPECT_FALSE(shop.GetIsId(10));
  EXPECT_TRUE(shop.IsLoading());
  EXPECT_EQ(shop.GetName(10), "");
  // Repeated requests during one load are allowed: each getter answers its default again.
  for (const ShopGetter& getter : kShopGetters) EXPECT_EQ(getter.get(shop), getter.before) << getter.name;

  auto& release = test::AddTable<ShopReleaseTableComponent>(engine, content, "Master/ShopRelease", kRelease);
  // Tells whether a row for the stage exists, while the four getters below read its columns.
  EXPECT_FALSE(release.GetStage(2));
  EXPECT_EQ(release.GetLevel(2), 0);
  EXPECT_EQ(release.GetIntimacy(3), 0);
  EXPECT_EQ(release.GetCommon(3), 0);
  EXPECT_EQ(release.GetCharaId(3), 0);
  EXPECT_TRUE(release.IsLoading());

  ASSERT_TRUE(testing::StepUntil(engine, [&] { return shop.Get() && chars.Get() && release.Get(); }, 10));
  EXPECT_EQ(shop.GetCost(10), 300);
  EXPECT_EQ(chars.GetCharName(1), "ひより");
  EXPECT_EQ(exp.GetUserNextExp(2), 250);
  EXPECT_EQ(intimacy.GetUserNextIntimacy(1), 100);
}

TEST_F(MasterTables, CharacterNamesById) {
  auto& chars = test::AddTable<CharMasterComponents>(engine, content, "Master/CharMaster", kChars);
  // Index 0 is answered before the table is consulted, so it gives None at any time.
  EXPECT_EQ(chars.GetCharName(0), "None");
  EXPECT_FALSE(chars.IsLoading()) << "index 0 does not touch the table";
  bool called = false;
  EXPECT_EQ(chars.GetCharName(0, [&] { called = true; }), "None");
  // Because index 0 requests nothing, its completion callback is not called either; a caller must
  // not wait for it.
  EXPECT_FALSE(called);

  // The lookups of index 0 left the table unloaded, so a request is needed here.
  chars.Get(nullptr);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return chars.Get() != nullptr; }, 10));
  EXPECT_EQ(chars.GetCharName(0), "None");
  EXPECT_EQ(chars.GetCharName(2), "みお") << "the first row with the id wins";
  EXPECT_THROW(chars.GetCharName(9), MasterDataError) << "an absent id is an error, not None";
  EXPECT_EQ(chars.GetCharName(1, [&] { called = true; }), "ひより");
  // On a parsed table the callback has already run when the getter returns.
  EXPECT_TRUE(called);
  EXPECT_EQ(chars.GetCharNameList(), (std::vector<std::string>{"ひより", "みお", "重複"}));
  // Both lists keep table order and the repeated id, so equal positions in them belong to the same
  // row.
  EXPECT_EQ(chars.GetCharIDList(), (std::vector<int>{1, 2, 2}));
  const auto& row = chars.Get()->table[0];
  EXPECT_EQ(row.name_H, "ひより");
  EXPECT_EQ(row.age, 17);
  EXPECT_EQ(row.birthday, "04/12");
}

TEST_F(MasterTables, LaddersAnswerZeroForAMissingLevelAndOnlyIntimacyWarns) {
  auto& exp = test::LoadedTable<UserExpTableComponent>(engine, content, "Master/UserExpTable", kLadder);
  auto& intimacy = test::LoadedTable<CharaIntimacyTableComponent>(engine, content, "Master/Intimacy", kLadder);
  LogCapture log;
  EXPECT_EQ(exp.GetUserNextExp(0), 0);
  // Checked before the intimacy lookup, which writes to the same capture.
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
  // The component looks first whether the level exists, warns and answers 0.
  EXPECT_EQ(intimacy.GetUserNextIntimacy(0), 0);
  EXPECT_TRUE(log.Contains("TableText key not found : 0")) << log.Text();
  EXPECT_EQ(exp.GetUserNextExp(1), 100);
  EXPECT_TRUE(exp.Get()->ContainsKey(2));
  // One layer down the table itself throws for a missing level. Code that calls it directly should
  // ask ContainsKey first.
  EXPECT_THROW(exp.Get()->GetNextExp(3), MasterDataError);
  EXPECT_THROW(intimacy.Get()->GetNextIntimacy(3), MasterDataError);
}

TEST_F(MasterTables, ShopIconNamesFollowTheColumnRules) {
  auto& shop = test::LoadedTable<ShopMasterComponent>(engine, content, "Master/ShopMaster", kShop);
  const ShopMaster& t = *shop.Get();
  // The name joins four two-digit parts: character 2, clothes type 4, category 7 and colour 1 give
  // 02, 04, 07 and 01.
  EXPECT_EQ(t.GetIconName(10), "itemicon_02040701");
  // The row names character 2, yet the first part is 00.
  EXPECT_EQ(t.GetIconName(11), "itemicon_00000701") << "clothes type 0 writes 00 for the character";
  // The row has character 5 and colour 9, but the name carries 00 and 01. The columns themselves
  // are unchanged: GetItemColor still answers 9 for this item.
  EXPECT_EQ(t.GetIconName(12), "itemicon_00010301") << "category 3 of clothes type 1 has one icon";
  EXPECT_THROW(t.GetIconName(99), MasterDataError);
}

TEST_F(MasterTables, ShopLookupsByIdOnAParsedTable) {
  auto& shop = test::LoadedTable<ShopMasterComponent>(engine, content, "Master/ShopMaster", kShop);
  EXPECT_TRUE(shop.GetIsId(10));
  // After the load false does mean absent, so this check can guard the getters, which throw for
  // the same id.
  EXPECT_FALSE(shop.GetIsId(99));
  EXPECT_THROW(shop.GetCost(99), MasterDataError) << "an id from the server that the table lacks";
  EXPECT_EQ(shop.GetName(10), "ゆかた");
  // The second row with id 10 holds 1 in these columns, so a lookup that took the last row would
  // return 1 for cost instead of 300.
  for (const ShopGetter& getter : kShopGetters) EXPECT_EQ(getter.get(shop), getter.item10) << getter.name;
  EXPECT_EQ(shop.GetCategoryNumber(12), 3);
  EXPECT_EQ(shop.GetItemColor(12), 9);
  // The index is the item id, not a position: the table has just four rows.
  EXPECT_EQ((*shop.Get())[11].item_id, 1002);
  int filled = 0;
  EXPECT_EQ(shop.GetCost(11, [&] { ++filled; }), 100);
  EXPECT_EQ(shop.GetName(11, [&] { ++filled; }), "背景");
  // Both callbacks ran at once, without a frame in between.
  EXPECT_EQ(filled, 2);
}

TEST_F(MasterTables, ShopReleaseStagesNeedARow) {
  auto& release = test::LoadedTable<ShopReleaseTableComponent>(engine, content, "Master/ShopRelease", kRelease);
  EXPECT_TRUE(release.GetStage(2));
  // A stage without a row is false here but an exception in the getters below, so callers ask this
  // first.
  EXPECT_FALSE(release.GetStage(4));
  EXPECT_EQ(release.GetLevel(2), 1);
  EXPECT_EQ(release.GetIntimacy(3), 1);
  EXPECT_EQ(release.GetCommon(3), 1);
  EXPECT_THROW(release.GetLevel(4), MasterDataError);
  EXPECT_THROW(release.GetCharaId(4), MasterDataError);
}

}  // namespace
}  // namespace nk
