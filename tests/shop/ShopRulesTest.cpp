// The shop's rules that need no screen: the two intimacy-level counts, the unlock rule and
// its messages, which cells a character sees, and the costume records a reply leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shop/GetCharacterData.h"
#include "shop/IntimacyLevels.h"
#include "shop/SetShopItem.h"
#include "shop/SetShopListData.h"

namespace nk {
namespace {

// The ladder of the app's table: level L ends at the points of `ends`[L].
CharaIntimacyTable Ladder(std::vector<int> ends) {
  // The loop index serves as both a row's level and its position, so a ladder built here starts at
  // level 0 and has no gaps.
  CharaIntimacyTable table;
  for (std::size_t level = 0; level < ends.size(); ++level)
    table.table.push_back({static_cast<int>(level), ends[level]});
  return table;
}

// Levels 0 to 999, each ending 30 points after the last.
CharaIntimacyTable FullLadder() {
  // The top row, level 999, ends at 30 * 999 = 29970 points.
  std::vector<int> ends(1000);
  for (std::size_t level = 0; level < ends.size(); ++level) ends[level] = 30 * static_cast<int>(level);
  return Ladder(ends);
}

// An end is exclusive: the points that end a level already belong to the next one. The shop looks
// for the level whose end lies beyond the points, the selector for the last level whose start is
// reached, a start being the end of the level before. On a ladder without gaps the two must give
// the same number.
TEST(IntimacyLevels, BothCountsAgreeOnAFullTable) {
  const CharaIntimacyTable full = FullLadder();
  const IntimacyLevels levels(&full);
  struct Case {
    int points, level;
  };
  // Points on both sides of an edge: level 1 ends at 30, so 29 gives 1 and 30 gives 2; level 998
  // ends at 30 * 998 = 29940, so 29939 gives 998 and 29940 gives 999. A million lies past the last
  // end, 29970, and stays at 999.
  for (const Case c : {Case{0, 1}, Case{29, 1}, Case{30, 2}, Case{59, 2}, Case{60, 3}, Case{29939, 998},
                       Case{29940, 999}, Case{1000000, 999}}) {
    EXPECT_EQ(levels.ShopLevel(c.points), c.level) << c.points;
    EXPECT_EQ(levels.SelectorLevel(c.points, 0), c.level) << c.points;
  }
}

TEST(IntimacyLevels, ATableCutShortLiftsNobodyToTheTopInTheSelector) {
  // Levels 0 to 3 only: 0, 30, 60, 90.
  const CharaIntimacyTable cut = Ladder({0, 30, 60, 90});
  const IntimacyLevels levels(&cut);
  EXPECT_EQ(levels.ShopLevel(0), 1);
  // 89 is below level 3's end of 90; one point more and no row is left to match.
  EXPECT_EQ(levels.ShopLevel(89), 3);
  EXPECT_EQ(levels.ShopLevel(90), 999) << "the shop's count: past every end is the top";
  EXPECT_EQ(levels.SelectorLevel(0, 0), 1) << "not 999 for a level the table lacks";
  EXPECT_EQ(levels.SelectorLevel(60, 0), 3);
  // Level 3 ends at 90, which makes 90 the start of level 4 although the table has no row for it.
  // No end is known for level 4, so no higher start can be reached.
  EXPECT_EQ(levels.SelectorLevel(500, 0), 4) << "the last start the table gives";
  // A null table is accepted and acts like an empty one.
  const IntimacyLevels none(nullptr);
  EXPECT_EQ(none.SelectorLevel(500, 7), 1) << "level 1 starts at no points even without a table";
  EXPECT_EQ(none.ShopLevel(0), 999);
}

// Either condition is enough by itself. A zero sets no condition of its kind, and unlocks only
// when the other is zero too; a negative value is a condition that cannot be met.
TEST(ShopUnlockRule, TheTruthTable) {
  const CharaIntimacyTable full = FullLadder();
  // The list holds points, not levels, and character n is at index n - 1. Character 2 has 120
  // points, which is where level 4 ends (30 * 4), hence level 5.
  const IntimacyLevels levels(&full);
  // Character 2 at level 5 (120 points), the others at level 1.
  const std::vector<int> intimacy = {0, 120, 0, 0, 0};
  struct Case {
    const char* what;
    int unlockLevel, unlockIntimacy, character, userLevel;
    std::vector<int> intimacy;
    bool unlocked;
  };
  // Character 0 means any character. The rows for characters 7, -3 and 4 ask for level 1, which 0
  // points already give, so their false can come only from the number having no entry in the list.
  const Case cases[] = {
      {"no condition", 0, 0, 0, 1, intimacy, true},
      {"user level reached", 3, 0, 0, 3, intimacy, true},
      {"user level not reached", 3, 0, 0, 2, intimacy, false},
      {"level reached, intimacy not", 3, 9, 2, 3, intimacy, true},
      {"level not reached, character 2 at 5", 3, 5, 2, 2, intimacy, true},
      {"level not reached, character 2 below 6", 3, 6, 2, 2, intimacy, false},
      {"character 1 has level 1 only", 0, 5, 1, 50, intimacy, false},
      {"any character: 2 reaches 5", 0, 5, 0, 1, intimacy, true},
      {"any character: none reaches 6", 0, 6, 0, 1, intimacy, false},
      {"a negative level never unlocks", -1, 0, 0, 99, intimacy, false},
      {"a negative intimacy never unlocks", 0, -1, 2, 99, intimacy, false},
      {"character 7 has no level", 0, 1, 7, 1, intimacy, false},
      {"character 0 outside the list", 0, 1, -3, 1, intimacy, false},
      {"a short list: character 4 has no level", 0, 1, 4, 1, {0, 120}, false},
      {"a short list: any character", 0, 5, 0, 1, {0, 120}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetShopListData::UnlockRule(c.unlockLevel, c.unlockIntimacy, c.character, c.userLevel, c.intimacy, levels),
              c.unlocked)
        << c.what;
}

TEST(ShopUnlockRule, TheLockedMessages) {
  EXPECT_EQ(SetShopListData::LockedMessage(3, 5, "あかり"), "ユーザーLv3以上で解放") << "the level is always the one shown";
  // The level condition is zero here, so the intimacy text is used; an empty name in the next call
  // selects the wording for any character.
  EXPECT_EQ(SetShopListData::LockedMessage(0, 4, "あかり"), "あかりとの親密度Lvが\n4以上で解放");
  EXPECT_EQ(SetShopListData::LockedMessage(0, 3, ""), "任意のソークメイトの\n親密度Lvが\n3以上で解放");
  EXPECT_EQ(SetShopListData::LockedMessage(-1, 0, ""), "") << "nothing to tell: no dialog";
  EXPECT_EQ(SetShopListData::LockedMessage(0, -2, "あかり"), "");
}

// Both ends of the window are inclusive. Owning the item lifts the window but not the character
// test: share 0 suits any character, another positive share must equal the character viewed.
TEST(ShopItemList, TheSaleWindowAndTheCharacterDecideWhatIsShown) {
  SetShopItem::ShopItems item;
  item._active_start = "2026-12-20 20:00:00";
  item._active_end = "2026-12-31 23:59:59";
  struct Case {
    const char* what;
    int owned, share, character;
    const char* now;
    bool shown;
  };
  const Case cases[] = {
      {"the start is now", 0, 0, 1, "2026-12-20 20:00:00", true},
      {"a second before the start", 0, 0, 1, "2026-12-20 19:59:59", false},
      {"the end is now", 0, 0, 1, "2026-12-31 23:59:59", true},
      {"the end was a second ago", 0, 0, 1, "2027-01-01 00:00:00", false},
      {"owned, past its window", 1, 0, 1, "2027-03-01 00:00:00", true},
      {"another character's item", 0, 3, 1, "2026-12-25 12:00:00", false},
      {"that character previewed", 0, 3, 3, "2026-12-25 12:00:00", true},
      {"owned, but another character's", 1, 3, 1, "2026-12-25 12:00:00", false},
      {"an item the table lacks", 0, -1, 1, "2026-12-25 12:00:00", false},
  };
  for (const Case& c : cases) {
    // One item is reused for the whole table, so ownership has to be set again per case or it
    // would carry over from the row before.
    item._user_buy = c.owned;
    EXPECT_EQ(SetShopItem::Shown(item, c.share, c.character, c.now), c.shown) << c.what;
  }
}

// Clothes go in as text and the other values as numbers, so a record that reads back whole shows
// that both forms are accepted.
nlohmann::json Set(int clothes, int head = 0, int background = 173) {
  return {{"clothes", std::to_string(clothes)}, {"accessary_head", head},  {"accessary_face_1", 0},
          {"accessary_face_2", 0},               {"accessary_ear", 0},     {"accessary_neck", 0},
          {"background", background}};
}

// The replies go to one object in sequence, and later expectations rest on what earlier replies
// left, so the steps cannot be reordered.
TEST(CostumeRecords, AbsentUntilTheFirstReplyThenTheLastElementWinsAndAnEmptyListKeeps) {
  Engine engine;
  GetCharacterData& records = engine.scenes().active().CreateObject("GetCharacterData").AddComponent<GetCharacterData>();
  // This has to come before the first reply, as a record once stored is kept.
  EXPECT_FALSE(records.CostumeData());
  EXPECT_FALSE(records.StatusCostumeData());

  records.ReceiveReply({{"user_chracter", {Set(3, 110)}}, {"user_status_chracter", {Set(3)}}});
  ASSERT_TRUE(records.CostumeData());
  EXPECT_EQ(*records.CostumeData(), (GetCharacterData::CharaCostumeData{3, 110, 0, 0, 0, 0, 173}))
      << "values read through their text form";
  EXPECT_EQ(records.StatusCostumeData()->_statusClothes, 3);

  // The empty array is spelled out because bare braces would not produce a JSON array.
  records.ReceiveReply({{"user_chracter", nlohmann::json::array()}, {"user_status_chracter", {Set(301)}}});
  EXPECT_EQ(records.CostumeData()->_head, 110) << "an empty list keeps the previous record";
  EXPECT_EQ(records.StatusCostumeData()->_statusClothes, 301);

  // Two rows per list with different values, so taking the first row or mixing the two would show:
  // 101, 120 and 901 come from the second.
  records.ReceiveReply({{"user_chracter", {Set(1), Set(101, 120, 901)}}, {"user_status_chracter", {Set(2), Set(5)}}});
  EXPECT_EQ(*records.CostumeData(), (GetCharacterData::CharaCostumeData{101, 120, 0, 0, 0, 0, 901}));
  EXPECT_EQ(records.StatusCostumeData()->_statusClothes, 5);

  // The unreadable row stands last on purpose: the last row that reads wins, here 104, and the bad
  // one neither clears the record nor stops the reply from being applied.
  records.ReceiveReply({{"user_chracter", {Set(104), {{"clothes", "x"}}}}});
  EXPECT_EQ(records.CostumeData()->_clothes, 104) << "a row that does not read is left out";
  EXPECT_EQ(records.StatusCostumeData()->_statusClothes, 5) << "a list the reply lacks keeps its record";
}

}  // namespace
}  // namespace nk
