#include "life_tools/todo/TodoList.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/server/ReplyFields.h"
#include "foundation/server/TodoListRow.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {

std::optional<UIScrollContentDataList> TodoList::ReadReply(const nlohmann::json& reply) {
  // A missing list gives nullopt, while a list that is there but empty gives zero rows.
  if (!ReplyValue(reply, "todo_list")) {
    Log::Error("Error; todo_list is not exist");
    return std::nullopt;
  }
  UIScrollContentDataList rows;
  ReadReplyRows<TodoListRow>(reply, "todo_list", "get_todo_list.php", [&rows](const TodoListRow& row) {
    const std::optional<DateTime> date = ParseDateTime(row.todo_date);
    // The throw makes a row with an unreadable date count as one that does not read, so it alone
    // is dropped.
    if (!date) throw ReplyDecodeError("\"todo_date\" is no date");
    rows.push_back(std::make_shared<TodoData>(row.todo_id, row.todo, row.todo_turn, *date, row.complete_flg));
  });
  return SortedByTurn(rows);
}

UIScrollContentDataList TodoList::SortedByTurn(const UIScrollContentDataList& rows) {
  UIScrollContentDataList sorted = rows;
  auto turn = [](const std::shared_ptr<IUIScrollContentData>& row) {
    const auto* todo = dynamic_cast<const TodoData*>(row.get());
    // A row of another kind sorts as turn 0.
    return todo ? todo->_todo_turn : 0;
  };
  std::stable_sort(sorted.begin(), sorted.end(), [&turn](const auto& a, const auto& b) { return turn(a) > turn(b); });
  return sorted;
}

int TodoList::IndexOf(const UIScrollContentDataList& rows, int id) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto* todo = dynamic_cast<const TodoData*>(rows[i].get());
    if (todo && todo->_id == id) return static_cast<int>(i);
  }
  return -1;
}

TodoData* TodoList::At(const UIScrollContentDataList& rows, int index) {
  // The -1 of IndexOf ends here as null, so At(rows, IndexOf(rows, id)) needs no check in between.
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  return dynamic_cast<TodoData*>(rows[static_cast<std::size_t>(index)].get());
}

UIScrollContentDataList TodoList::Reordered(const UIScrollContentDataList& rows, int draggedId, int targetId,
                                            DropZone zone) {
  const int d = IndexOf(rows, draggedId);
  const int t = IndexOf(rows, targetId);
  if (d >= 0 && t >= 0 && d != t) {
    // The turns are copied before a row is written: set changes the shared rows in place, and the
    // loops below still need the old values of the neighbours.
    std::vector<int> turns;
    turns.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TodoData* row = At(rows, static_cast<int>(i));
      turns.push_back(row ? row->_todo_turn : 0);
    }
    auto set = [&rows](int i, int turn) {
      if (TodoData* row = At(rows, i)) row->_todo_turn = turn;
    };
    const auto T = [&turns](int i) { return turns[static_cast<std::size_t>(i)]; };
    // Take A5 B4 C3 D2. A dropped on the upper half of C gives B 5 and A 4, so B A C D; on the
    // lower half B 5, C 4, A 3, so B C A D. D dropped on the upper half of B gives D 4, B 3, C 2,
    // so A D B C; on the lower half D 3, C 2, so A B D C.
    if (zone == DropZone::Upper && d < t) {
      for (int i = d + 1; i <= t - 1; ++i) set(i, T(i - 1));
      set(d, T(t - 1));
    } else if (zone == DropZone::Upper) {
      for (int i = t; i < d; ++i) set(i, T(i + 1));
      set(d, T(t));
    } else if (d < t) {
      for (int i = d + 1; i <= t; ++i) set(i, T(i - 1));
      set(d, T(t));
    } else {
      for (int i = t + 1; i < d; ++i) set(i, T(i + 1));
      set(d, T(t + 1));
    }
  }
  return SortedByTurn(rows);
}

nlohmann::ordered_json TodoList::ToRequest(int id, const std::string& todo, int turn, const std::string& date,
                                           int completeFlg) {
  nlohmann::ordered_json row;
  row["id"] = id;
  row["todo"] = todo;
  row["todo_turn"] = turn;
  row["todo_date"] = date;
  row["complete_flg"] = completeFlg;
  return row;
}

nlohmann::ordered_json TodoList::ToRequest(const TodoData& row) {
  return ToRequest(row._id, row._todo, row._todo_turn, FormatDateTime(row._todo_date, "yyyy-MM-dd"), row._complete_flg);
}

std::string TodoList::LineKey(const UIScrollContentDataList& rows, int todoCount, int charId, int draw, bool& allDone) {
  const std::string id = std::to_string(charId);
  if (todoCount == 0) return "todo_chartext_new_" + id;
  int done = 0;
  for (const auto& row : rows) {
    const auto* todo = dynamic_cast<const TodoData*>(row.get());
    if (todo && todo->_complete_flg != 0) {
      ++done;
    } else {
      allDone = false;
    }
  }
  if (done == static_cast<int>(rows.size())) {
    allDone = true;
    return "todo_chartext_comp_" + id;
  }
  return "todo_chartext_task" + std::to_string(draw) + "_" + id;
}

}  // namespace nk
