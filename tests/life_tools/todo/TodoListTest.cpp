// The todo list's rules: the server's list read and ordered, the reorder of a drop, the rows
// as the server takes them, the companion's line, and the editor's filter and blank test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "life_tools/todo/TodoList.h"
#include "life_tools/todo/TodoSettingDialog.h"

namespace nk {
namespace {

using Zone = TodoList::DropZone;

// Rows named by their text, with the given turns, in that order.
UIScrollContentDataList Rows(const std::string& names, const std::vector<int>& turns) {
  UIScrollContentDataList rows;
  for (std::size_t i = 0; i < names.size(); ++i)
    rows.push_back(
        std::make_shared<TodoData>(static_cast<int>(i) + 1, std::string(1, names[i]), turns[i], DateTime(), 0));
  return rows;
}

std::string Names(const UIScrollContentDataList& rows) {
  std::string names;
  for (const auto& row : rows) names += dynamic_cast<const TodoData&>(*row)._todo;
  return names;
}

std::vector<int> Turns(const UIScrollContentDataList& rows) {
  std::vector<int> turns;
  for (const auto& row : rows) turns.push_back(dynamic_cast<const TodoData&>(*row)._todo_turn);
  return turns;
}

int IdOf(const UIScrollContentDataList& rows, char name) {
  for (const auto& row : rows) {
    const auto& todo = dynamic_cast<const TodoData&>(*row);
    if (todo._todo == std::string(1, name)) return todo._id;
  }
  return -1;
}

TEST(TodoList, TheServersListComesHighestTurnFirstAndEqualTurnsKeepTheServersOrder) {
  const auto reply = nlohmann::json::parse(R"({"code": 0, "todo_list": [
    {"todo_id": 7, "todo": "a", "todo_turn": 1, "todo_date": "2026-01-02", "complete_flg": 0},
    {"todo_id": 3, "todo": "b", "todo_turn": "4", "todo_date": "2026-01-03 00:00:00", "complete_flg": 1},
    {"todo_id": 9, "todo": "c", "todo_turn": 1, "todo_date": "2026-01-04", "complete_flg": 0},
    {"todo_id": 2, "todo": "d", "todo_turn": 4, "todo_date": "2026-01-05", "complete_flg": "1"},
    {"todo_id": "x", "todo": "bad id", "todo_turn": 9, "todo_date": "2026-01-05", "complete_flg": 0},
    {"todo_id": 5, "todo": "bad date", "todo_turn": 9, "todo_date": "someday", "complete_flg": 0},
    {"todo_id": 6, "todo": "e", "todo_turn": 1, "todo_date": "2026-01-06", "complete_flg": 0}
  ]})");
  const std::optional<UIScrollContentDataList> rows = TodoList::ReadReply(reply);
  ASSERT_TRUE(rows);
  EXPECT_EQ(Names(*rows), "bdace");
  EXPECT_EQ(Turns(*rows), (std::vector<int>{4, 4, 1, 1, 1}));
  const auto& first = dynamic_cast<const TodoData&>(*(*rows)[0]);
  EXPECT_EQ(first._id, 3);
  EXPECT_EQ(first._complete_flg, 1);
  EXPECT_EQ(TodoList::ToRequest(first).dump(),
            R"({"id":3,"todo":"b","todo_turn":4,"todo_date":"2026-01-03","complete_flg":1})");
}

TEST(TodoList, AReplyWithoutTheListIsNoneAndAnEmptyListIsEmpty) {
  EXPECT_FALSE(TodoList::ReadReply(nlohmann::json::parse(R"({"code": 0})")));
  EXPECT_FALSE(TodoList::ReadReply(nlohmann::json::parse(R"({"code": 0, "todo_list": null})")));
  const auto empty = TodoList::ReadReply(nlohmann::json::parse(R"({"code": 0, "todo_list": []})"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // A list that is no list reads as empty (logged), so the screen still opens.
  const auto odd = TodoList::ReadReply(nlohmann::json::parse(R"({"todo_list": "none"})"));
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->empty());
}

// Rows A to E with turns 5 to 1: the dragged row, the row it is dropped on, the zone, and
// the order that follows; every case keeps the turns 5 to 1 in the list.
TEST(TodoList, ADropHandsTheTurnsRoundSoTheDraggedRowLandsBesideTheTarget) {
  struct Case {
    char dragged, target;
    Zone zone;
    const char* order;
  };
  const Case cases[] = {
      {'A', 'D', Zone::Lower, "BCDAE"},                                    // down, below
      {'A', 'D', Zone::Upper, "BCADE"},                                    // down, above
      {'E', 'B', Zone::Upper, "AEBCD"},                                    // up, above
      {'E', 'B', Zone::Lower, "ABECD"},                                    // up, below
      {'D', 'A', Zone::Lower, "ADBCE"}, {'D', 'A', Zone::Upper, "DABCE"},  // to the top
      {'A', 'E', Zone::Lower, "BCDEA"},                                    // to the bottom
      {'B', 'A', Zone::Lower, "ABCDE"},                                    // below the row above it: nothing moves
      {'B', 'C', Zone::Upper, "ABCDE"},                                    // above the row below it: nothing moves
      {'C', 'C', Zone::Upper, "ABCDE"},                                    // on itself
      {'C', 'C', Zone::Lower, "ABCDE"},
  };
  for (const Case& c : cases) {
    UIScrollContentDataList rows = Rows("ABCDE", {5, 4, 3, 2, 1});
    const auto after = TodoList::Reordered(rows, IdOf(rows, c.dragged), IdOf(rows, c.target), c.zone);
    EXPECT_EQ(Names(after), c.order) << c.dragged << " on " << c.target;
    EXPECT_EQ(Turns(after), (std::vector<int>{5, 4, 3, 2, 1})) << c.dragged << " on " << c.target;
  }
}

TEST(TodoList, ADropKeepsTheTurnsTheListHoldsEvenWithGapsAndTies) {
  UIScrollContentDataList rows = Rows("ABCD", {9, 7, 7, 2});
  auto after = TodoList::Reordered(rows, IdOf(rows, 'D'), IdOf(rows, 'A'), Zone::Upper);
  EXPECT_EQ(Names(after), "DABC");
  EXPECT_EQ(Turns(after), (std::vector<int>{9, 7, 7, 2}));
  // An id the list lacks moves nothing.
  after = TodoList::Reordered(after, 99, IdOf(after, 'A'), Zone::Lower);
  EXPECT_EQ(Names(after), "DABC");
}

TEST(TodoList, TheLineFollowsTheListAsTheScreenOpens) {
  bool allDone = false;
  EXPECT_EQ(TodoList::LineKey({}, 0, 3, 1, allDone), "todo_chartext_new_3");
  UIScrollContentDataList rows = Rows("AB", {1, 0});
  for (const auto& row : rows) dynamic_cast<TodoData&>(*row)._complete_flg = 1;
  EXPECT_EQ(TodoList::LineKey(rows, 2, 2, 1, allDone), "todo_chartext_comp_2");
  EXPECT_TRUE(allDone);
  dynamic_cast<TodoData&>(*rows[1])._complete_flg = 0;
  EXPECT_EQ(TodoList::LineKey(rows, 2, 3, 2, allDone), "todo_chartext_task2_3");
  EXPECT_FALSE(allDone);
  EXPECT_EQ(TodoList::LineKey(rows, 2, 5, 1, allDone), "todo_chartext_task1_5");
}

TEST(TodoSettingDialog, TheFilterKeepsOnlyTheAllowedCharactersAndTenUnits) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"お風呂 そうじ", "お風呂そうじ"},       // a space between two words
      {"買い物\u3000リスト", "買い物リスト"},  // an ideographic space
      {"ゆず湯🛁したい", "ゆず湯したい"},       // an emoji, outside the plane
      {"𠮷野家", "野家"},                      // an ideograph outside the plane
      {"ＡＢＣ１２３abc", "ＡＢＣ１２３abc"},  // full-width and ASCII letters and digits
      {"ラーメン！？々〆", "ラーメン！？々〆"},
      {"done!?、。", "done!?、。"},
      {"a-b_c.d,e", "abcde"},                                // marks outside the set
      {"ヴヵヶヷ", "ヴヵヶ"},                                // katakana ends at ヶ
      {"ｱｲｳ", ""},                                           // half-width katakana
      {"あいうえおかきくけこさし", "あいうえおかきくけこ"},  // twelve pasted, ten kept
      {"1234567890123", "1234567890"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TodoSettingDialog::FilterText(c.typed), c.kept) << c.typed;
}

TEST(TodoSettingDialog, TheBlankTestRefusesWhiteSpaceAloneAndKeepsTextAsItIs) {
  EXPECT_FALSE(TodoSettingDialog::DelateBlank(""));
  EXPECT_FALSE(TodoSettingDialog::DelateBlank("   "));
  EXPECT_FALSE(TodoSettingDialog::DelateBlank("\t\n\u3000"));
  EXPECT_EQ(TodoSettingDialog::DelateBlank(" a "), " a ");
  EXPECT_EQ(TodoSettingDialog::DelateBlank("お茶"), "お茶");
}

}  // namespace
}  // namespace nk
