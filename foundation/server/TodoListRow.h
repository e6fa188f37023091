// One note of get_todo_list.php's "todo_list", as the server writes it and the todo screen
// reads it (the date a text: "yyyy-MM-dd").
#pragma once

#include <string>

#include "platform/fields/Fields.h"

namespace nk {

struct TodoListRow {
  int todo_id = 0;
  std::string todo;
  int todo_turn = 0;
  std::string todo_date;
  int complete_flg = 0;

  NK_FIELDS(todo_id, todo, todo_turn, todo_date, complete_flg)
};

}  // namespace nk
