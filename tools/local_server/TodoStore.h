// What the server keeps of an account's todo notes, in a table of its own (Tables()), gone
// with the account: each note's id, text, turn (the app shows the highest turn first), date
// and done mark. Inside the request's transaction, under the server's lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class TodoStore {
 public:
  // The notes an account may hold, as the app's add button counts them.
  static constexpr int kMaxTodos = 50;

  struct Todo {
    int id = 0;
    std::string todo;
    int turn = 0;
    // "yyyy-MM-dd".
    std::string date;
    int completeFlag = 0;
  };

  // The "todos" table.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  TodoStore(Database& db, const std::string& userId);

  // In the order they were added.
  std::vector<Todo> List();
  int Count();
  // The new note's id; none when the account already holds kMaxTodos notes.
  std::optional<int> Add(const Todo& todo);
  // Changes the text of the account's note; false for a note it does not hold.
  bool Retext(int id, const std::string& todo);
  // Changes text, turn, date and done mark of the account's note; false for one it does not
  // hold.
  bool Update(const Todo& todo);
  // False for a note the account does not hold.
  bool Remove(int id);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
