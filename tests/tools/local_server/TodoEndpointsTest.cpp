/*
 * Drives the to-do endpoints over requests and checks the result by reading the list back, since
 * most replies are not looked at themselves. A note sent with id 0 is new and gets its id from the
 * server; with another id it changes a note the account holds. One endpoint takes a single note
 * and edits just its text, the other takes a list and saves its notes whole. The signed-up account
 * is the shared state, and signing up again moves the later requests to a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/TodoStore.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

class TodoEndpointsTest : public testing::ServerApiFixture {
 protected:
  TodoEndpointsTest() : ServerApiFixture(LocalServerOptions{}) { SignUp(); }

  static Json Note(int id, const std::string& text, int turn, int done = 0, const std::string& date = "2026-12-01") {
    return {{"id", id}, {"todo", text}, {"todo_turn", turn}, {"todo_date", date}, {"complete_flg", done}};
  }
  int Add(const std::string& text, int turn) {
    return Post("set_todo.php", {{"todo_list", Note(0, text, turn)}})["todo_id"].get<int>();
  }
  Json List() { return Post("get_todo_list.php")["todo_list"]; }
};

TEST_F(TodoEndpointsTest, NotesAreAddedRetextedSavedWholeAndDeleted) {
  EXPECT_EQ(List(), Json::array());
  const int tea = Add("お茶を買う", 0);
  const int bath = Add("お風呂そうじ", 1);
  EXPECT_NE(tea, bath);
  Json list = List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (Json{{"todo_id", tea},
                           {"todo", "お茶を買う"},
                           {"todo_turn", 0},
                           {"todo_date", "2026-12-01"},
                           {"complete_flg", 0}}));

  // An edit takes the text only: the editor sends today's date and an open mark with it.
  Post("set_todos.php", {{"todo_list", Json::array({Note(tea, "お茶を買う", 5, 1, "2026-12-02")})}});
  // The note was just saved whole as done and dated 2026-12-02. This edit sends an open mark and
  // 2026-12-09, and neither may arrive; the turn is 5 in both requests.
  Post("set_todo.php", {{"todo_list", Note(tea, "緑茶を買う", 5, 0, "2026-12-09")}});
  list = List();
  EXPECT_EQ(list[0]["todo"], "緑茶を買う");
  EXPECT_EQ(list[0]["todo_turn"], 5);
  EXPECT_EQ(list[0]["complete_flg"], 1);
  EXPECT_EQ(list[0]["todo_date"], "2026-12-02");

  Post("delete_todo.php", {{"todo_id", tea}});
  // Deleting it again (a re-sent request) does no harm.
  Post("delete_todo.php", {{"todo_id", tea}});
  list = List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["todo_id"], bath);
  // A new note counts for the missions.
  EXPECT_EQ(Post("get_mission_record.php")["record"]["todo"], 2);
}

TEST_F(TodoEndpointsTest, BadNotesAreRefusedAndNothingOfAWholeListIsHalfKept) {
  const int id = Add("洗たく", 0);
  const Json bad[] = {
      Note(0, "", 0),                        // empty
      Note(0, "あいうえおかきくけこさ", 0),  // eleven units
      Note(0, "ok", 0, 0, "12/01"),          // no day
      Note(0, "ok", 0, 2),                   // a mark other than 0 and 1
      Json{{"id", 0}, {"todo", "ok"}},       // values missing
      Note(12345, "ok", 0),                  // a note the account does not hold
  };
  for (const Json& note : bad) Post("set_todo.php", {{"todo_list", note}}, 400);
  // The first note is good and the second is empty. Had the list been saved note by note, the text
  // and the turn 3 of the first would show below.
  Post("set_todos.php", {{"todo_list", Json::array({Note(id, "変えた", 3), Note(id, "", 3)})}}, 400);
  Post("set_todos.php", {{"todo_list", "none"}}, 400);
  Post("delete_todo.php", {{"todo_id", "x"}}, 400);
  const Json list = List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["todo"], "洗たく");
  EXPECT_EQ(list[0]["todo_turn"], 0);
}

TEST_F(TodoEndpointsTest, AnAccountHoldsFiftyNotesAndSeesOnlyItsOwn) {
  // Fills the account to its limit, so the next note, short enough in itself, is refused for the
  // count alone.
  for (int i = 0; i < TodoStore::kMaxTodos; ++i) Add("メモ" + std::to_string(i), i);
  Post("set_todo.php", {{"todo_list", Note(0, "もうひとつ", 50)}}, 400);
  EXPECT_EQ(List().size(), 50u);
  const int mine = List()[0]["todo_id"].get<int>();

  SignUp();
  EXPECT_EQ(List(), Json::array());
  // A foreign id in a whole list, or in a deletion, is not answered with a refusal as it was for
  // the single note; it has no effect on this account, which ends with its own note only.
  Post("set_todos.php", {{"todo_list", Json::array({Note(mine, "よその", 1)})}});
  Post("delete_todo.php", {{"todo_id", mine}});
  Add("わたしの", 0);
  EXPECT_EQ(List().size(), 1u);
}

}  // namespace
}  // namespace nk::localserver
