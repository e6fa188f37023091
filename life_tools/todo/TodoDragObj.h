// The floating copy of a lifted todo row: its text and check mark, following the pointer
// (the first touch, or the mouse) while the row is lifted. It takes no touch itself, so the
// rows under it still see the pointer.
#pragma once

#include <string>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class TodoDragObj final : public Cloneable<TodoDragObj> {
 public:
  Ref<Text> content;
  Ref<Toggle> checkBox;
  Ref<RectTransform> rect;
  int todo_id = 0;
  std::string todo;
  int todo_turn = 0;
  std::string todo_date;
  int complete_flg = 0;

  void Init(int todoId, std::string todoText, int todoTurn, std::string todoDate, int completeFlg);
  // Centres the copy on the pointer.
  void SpawnPos(RectTransform& target);
  int GetId() const { return todo_id; }

  // The pointer in the local space of the copy's parent; false without a pointer or parent.
  static bool PointerInParent(const RectTransform& target, Vec2& local);

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Update() override;
};

}  // namespace nk
