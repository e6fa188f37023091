/*
 * Keeps one account's notes in SQL. Each query is bound to the account number held in user_, so a
 * note id belonging to another account matches no row. List and Count read, while Add, Retext,
 * Update and Remove write and tell through their result whether a row was made or touched.
 */
#include "tools/local_server/TodoStore.h"

#include "tools/local_server/AccountNumber.h"

namespace nk::localserver {

Schema::Part TodoStore::Tables() {
  return {"todos",
          {
              R"sql(
CREATE TABLE todos (
  todo_id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  todo TEXT NOT NULL,
  todo_turn INTEGER NOT NULL,
  todo_date TEXT NOT NULL,
  complete_flg INTEGER NOT NULL
);
CREATE INDEX todos_by_user ON todos (user_id, todo_id);
)sql",
          }};
}

TodoStore::TodoStore(Database& db, const std::string& userId) : db_(db), user_(AccountNumber(userId)) {}

std::vector<TodoStore::Todo> TodoStore::List() {
  std::vector<Todo> todos;
  // The column numbers read below follow the order of this SELECT, so a column put in the middle
  // shifts those after it.
  Statement& rows = db_.Prepare(
                           "SELECT todo_id, todo, todo_turn, todo_date, complete_flg FROM todos WHERE user_id = ? "
                           "ORDER BY todo_id")
                        .With(user_);
  while (rows.Step())
    todos.push_back({static_cast<int>(rows.Int(0)), rows.Text(1), static_cast<int>(rows.Int(2)), rows.Text(3),
                     static_cast<int>(rows.Int(4))});
  return todos;
}

int TodoStore::Count() {
  return static_cast<int>(
      db_.Prepare("SELECT COUNT(*) FROM todos WHERE user_id = ?").With(user_).IntValue().value_or(0));
}

std::optional<int> TodoStore::Add(const Todo& todo) {
  // With 49 notes the insert goes ahead and makes the fiftieth; with 50 nothing is written.
  if (Count() >= kMaxTodos) return std::nullopt;
  const std::optional<std::int64_t> id =
      db_.Prepare(
             "INSERT INTO todos (user_id, todo, todo_turn, todo_date, complete_flg) VALUES (?, ?, ?, ?, ?) "
             "RETURNING todo_id")
          .With(user_, todo.todo, todo.turn, todo.date, todo.completeFlag)
          .IntValue();
  if (!id) return std::nullopt;
  return static_cast<int>(*id);
}

bool TodoStore::Retext(int id, const std::string& todo) {
  return db_.Prepare("UPDATE todos SET todo = ? WHERE todo_id = ? AND user_id = ?").With(todo, id, user_).Run() > 0;
}

bool TodoStore::Update(const Todo& todo) {
  return db_.Prepare(
                "UPDATE todos SET todo = ?, todo_turn = ?, todo_date = ?, complete_flg = ? "
                "WHERE todo_id = ? AND user_id = ?")
             .With(todo.todo, todo.turn, todo.date, todo.completeFlag, todo.id, user_)
             .Run() > 0;
}

bool TodoStore::Remove(int id) {
  return db_.Prepare("DELETE FROM todos WHERE todo_id = ? AND user_id = ?").With(id, user_).Run() > 0;
}

}  // namespace nk::localserver
