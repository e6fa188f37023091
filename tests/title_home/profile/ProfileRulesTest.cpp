// The profile's rules that need no screen: what leaving the edit tab sends, and the
// favourite's intimacy level.
#include <gtest/gtest.h>

#include "foundation/master/LevelLadder.h"
#include "title_home/profile/ProfileIntimacy.h"
#include "title_home/profile/ProfileUpdate.h"

namespace nk {
namespace {

using Json = HttpAccess::Json;

// The birthday fields keep their defaults, which ProfileUpdate::Body reads as no birthday stored.
// A test that needs one sets month and day on its own copy.
UserProfile Stored() {
  UserProfile p;
  p.player_name = "ゆう";
  p.heroine_last_name = "春野";
  p.heroine_first_name = "ひより";
  p.profile_comment = "毎日お風呂";
  return p;
}

// The fourth text is the birthday, left empty; the fifth is the comment. The other four repeat
// Stored(), so whatever a test changes afterwards is the sole difference Body can find.
ProfileTexts Shown() { return {"ゆう", "春野", "ひより", "", "毎日お風呂"}; }

Json Token() { return Json{{"token", "t-1"}}; }

TEST(ProfileUpdate, SendsOnlyWhatChangedInTheServersOrder) {
  EXPECT_FALSE(ProfileUpdate::Body(Token(), Shown(), Stored())) << "nothing changed, nothing sent";

  ProfileTexts texts = Shown();
  texts.comment = "ぬるめが好き";
  texts.playerName = "ゆうき";
  texts.heroineLastName = "夏野";
  const auto body = ProfileUpdate::Body(Token(), texts, Stored());
  ASSERT_TRUE(body);
  // Comparing the dumps compares key order too. The comment was assigned first above but stands
  // last here, so the order comes from Body and not from the edits. "count" is 1 although three
  // texts changed: it is no tally of fields.
  EXPECT_EQ(body->dump(), Json({{"token", "t-1"},
                                {"profile", {{"player_name", "ゆうき"}, {"heroine_last_name", "夏野"}, {"profile_comment", "ぬるめが好き"}}},
                                {"profileBirthday", Json::object()},
                                {"count", 1}})
                              .dump());
  // An emptied text is never sent from the tab.
  texts = Shown();
  // Both texts now differ from the stored ones, but empty ones are passed over, so no change is
  // left and Body returns nothing.
  texts.comment = "";
  texts.heroineFirstName = "";
  EXPECT_FALSE(ProfileUpdate::Body(Token(), texts, Stored()));
}

TEST(ProfileUpdate, SendsTheBirthdayOnlyWhileNoneIsStored) {
  ProfileTexts texts = Shown();
  texts.birthday = "12/24";
  // A birthday alone is enough for a body. "12/24" is split at the slash into the numbers 12 and
  // 24, and "profile" stays in the body as an empty object.
  const auto body = ProfileUpdate::Body(Token(), texts, Stored());
  ASSERT_TRUE(body);
  EXPECT_EQ((*body)["profile"], Json::object());
  EXPECT_EQ((*body)["profileBirthday"].dump(), Json({{"birthday_month", 12}, {"birthday_day", 24}}).dump());
  EXPECT_EQ((*body)["count"], 1);

  UserProfile stored = Stored();
  stored.birthday_month = 12;
  stored.birthday_day = 24;
  EXPECT_FALSE(ProfileUpdate::Body(Token(), texts, stored)) << "a birthday is given once";
  // One part, three parts, digits that are not ASCII, a missing month, a missing day, letters:
  // each is dropped. Stored() has no birthday here, so the form of the text alone decides.
  for (const char* text : {"12", "12/24/1", "十二/24", "/24", "12/", "a/b"}) {
    texts.birthday = text;
    EXPECT_FALSE(ProfileUpdate::Body(Token(), texts, Stored())) << text;
  }
}

TEST(ProfileUpdate, ASuccessWritesWhatWasSentIntoTheStatus) {
  ProfileTexts texts = Shown();
  texts.playerName = "ゆうき";
  texts.birthday = "2/3";
  const auto body = ProfileUpdate::Body(Token(), texts, Stored());
  ASSERT_TRUE(body);
  UserProfile status = Stored();
  int homeMonth = 0, homeDay = 0;
  // Apply works from the body that was sent, not from the texts on screen, so a key the body lacks
  // leaves the status alone, as the first name shows. The birthday goes to two places: the status
  // and the home's own pair.
  EXPECT_TRUE(ProfileUpdate::Apply(*body, status, homeMonth, homeDay));
  EXPECT_EQ(status.player_name, "ゆうき");
  EXPECT_EQ(status.heroine_first_name, "ひより");
  EXPECT_EQ(status.birthday_month, 2);
  EXPECT_EQ(status.birthday_day, 3);
  EXPECT_EQ(homeMonth, 2);
  EXPECT_EQ(homeDay, 3);
  // Built by hand, because Body leaves out an emptied comment and could not produce this one.
  EXPECT_FALSE(ProfileUpdate::Apply(Json{{"profile", {{"profile_comment", ""}}}, {"profileBirthday", Json::object()}},
                                    status, homeMonth, homeDay));
  EXPECT_EQ(status.profile_comment, "") << "a comment sent empty is taken empty";
}

TEST(ProfileIntimacy, TheLevelOfTheFavouriteFromTheThresholds) {
  CharaIntimacyTable table;
  // Level L ends at `next` points: 30, 75, 135; a level without a row is no threshold.
  for (const char* row : {"0,0", "1,30", "2,75", "3,135"}) {
    const std::string line = row;
    const std::size_t comma = line.find(',');
    table.table.push_back({std::stoi(line.substr(0, comma)), std::stoi(line.substr(comma + 1))});
  }
  const std::vector<int> intimacy = {0, 29, 30, 134, 100000};
  struct Case {
    int favourite;
    int level;
  };
  // The favourite counts from 1, so 3 reads intimacy[2] = 30. Reaching a threshold already gives
  // the next level: 29 is level 1, 30 is level 2, 134 is still level 3. Points past the last row
  // give 999, and a favourite outside the list gives 1.
  for (const Case c : {Case{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 999}, {0, 1}, {6, 1}, {-1, 1}})
    EXPECT_EQ(ProfileIntimacy::Level(&table, intimacy, c.favourite), c.level) << c.favourite;
  EXPECT_EQ(ProfileIntimacy::Level(nullptr, intimacy, 5), 1) << "no table yet: no level beyond the first";
  EXPECT_EQ(ProfileIntimacy::Level(&table, {10}, 3), 1) << "a character the list does not hold";
  EXPECT_EQ(ProfileIntimacy::LevelText(12), "親密度Lv\n12");
  // Icon names count from 0, one below the favourite. Outside 1 to 5 there is no address at all.
  EXPECT_EQ(ProfileIntimacy::IconAddress(3), "UIIconChar2");
  EXPECT_FALSE(ProfileIntimacy::IconAddress(0)) << "never UIIconChar-1";
  EXPECT_FALSE(ProfileIntimacy::IconAddress(6));
}

}  // namespace
}  // namespace nk
