// The rules of the todo list held in memory (the user record's todoData, rows of TodoData):
// reading the server's list, the order by turn, the reorder of a drop, the rows as the
// server takes them, and the companion's line over the list.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/scroll/IUIScrollContentData.h"
#include "life_tools/todo/TodoData.h"

namespace nk {

class TodoList {
 public:
  // Where a dragged row lands on the row it is dropped on.
  enum class DropZone { Upper = 0, Lower = 1 };

  // The rows of a get_todo_list.php reply, highest "todo_turn" first, rows of equal turns in
  // the server's order. None when the reply has no "todo_list" (logged as an error); a row
  // that does not read is left out (logged).
  static std::optional<UIScrollContentDataList> ReadReply(const nlohmann::json& reply);

  // A new list of the same rows by turn, highest first; equal turns keep their order.
  static UIScrollContentDataList SortedByTurn(const UIScrollContentDataList& rows);

  // The position of the first row with that id; -1 for none.
  static int IndexOf(const UIScrollContentDataList& rows, int id);
  // The row at index as a todo row; null past the rows or for another kind of row.
  static TodoData* At(const UIScrollContentDataList& rows, int index);

  // The rows after the row of draggedId is dropped on the row of targetId: the turns the list
  // holds are handed round so that the dragged row stands right above (Upper) or below
  // (Lower) the target, and the list is sorted again. The set of turns never changes. Rows
  // are changed in place; the list returned is new. A drop on itself, or an id the list lacks,
  // changes no turn.
  static UIScrollContentDataList Reordered(const UIScrollContentDataList& rows, int draggedId, int targetId,
                                           DropZone zone);

  // A row as set_todos.php and set_todo.php carry it: {"id", "todo", "todo_turn",
  // "todo_date" ("yyyy-MM-dd"), "complete_flg"}.
  static nlohmann::ordered_json ToRequest(int id, const std::string& todo, int turn, const std::string& date,
                                          int completeFlg);
  static nlohmann::ordered_json ToRequest(const TodoData& row);

  // The text key of the companion's line as the screen opens: "todo_chartext_new_<id>" for
  // no rows counted, "todo_chartext_comp_<id>" when every row is done, else
  // "todo_chartext_task<draw>_<id>" (draw 1 or 2). allDone tells whether every row was done.
  static std::string LineKey(const UIScrollContentDataList& rows, int todoCount, int charId, int draw, bool& allDone);
};

}  // namespace nk
