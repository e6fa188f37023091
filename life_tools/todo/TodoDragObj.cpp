#include "life_tools/todo/TodoDragObj.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"

namespace nk {

void TodoDragObj::Init(int todoId, std::string todoText, int todoTurn, std::string todoDate, int completeFlg) {
  todo_id = todoId;
  todo = std::move(todoText);
  todo_turn = todoTurn;
  todo_date = std::move(todoDate);
  complete_flg = completeFlg;
  if (content) content->SetText(todo);
  if (checkBox) checkBox->SetIsOnWithoutNotify(complete_flg != 0);
}

bool TodoDragObj::PointerInParent(const RectTransform& target, Vec2& local) {
  GameObject* parent = target.gameObject().parent();
  RectTransform* parentRect = parent ? RectTransform::Find(*parent) : nullptr;
  if (!parentRect) return false;
  const InputSystem& input = InputSystem::Of(target.engine());
  if (!input.primaryHeld() && !input.primaryDown()) return false;
  Vec2 point;
  if (!parentRect->ScreenToLocal(input.primaryPosition(), point)) return false;
  // The parent's local space has its pivot at the origin; positions are taken from the
  // parent's centre.
  const Rect bounds = parentRect->rect();
  // With the parent's pivot at its lower left corner and a size of 1000 by 2000, a pointer at
  // (700, 500) gives (200, -500); with the pivot at the centre the point is unchanged.
  local = point - Vec2(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f);
  return true;
}

void TodoDragObj::SpawnPos(RectTransform& target) {
  Vec2 at;
  if (!PointerInParent(target, at)) return;
  target.anchoredPosition = at;
}

void TodoDragObj::Update() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || !user->isMoveContent || !rect) return;
  SpawnPos(*rect);
}

// Points the clone at its own text, toggle and rect; otherwise Init would write into the template.
void TodoDragObj::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(checkBox);
  map.Remap(rect);
}

}  // namespace nk
