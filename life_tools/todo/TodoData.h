// One todo note as the todo screen holds it: the server's id, the text, the turn that orders
// the list (highest first), the date as the server gave it and the done mark (1 done, 0 open).
#pragma once

#include <string>

#include "foundation/scroll/IUIScrollContentData.h"
#include "platform/text/DateTime.h"

namespace nk {

class TodoData final : public IUIScrollContentData {
 public:
  TodoData() = default;
  TodoData(int id, std::string todo, int todoTurn, DateTime todoDate, int completeFlg)
      : _id(id), _todo(std::move(todo)), _todo_turn(todoTurn), _todo_date(todoDate), _complete_flg(completeFlg) {}

  int _id = 0;
  std::string _todo;
  int _todo_turn = 0;
  DateTime _todo_date;
  int _complete_flg = 0;
};

}  // namespace nk
