#include "life_tools/todo/TodoScrollView.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/todo/TodoDeleateDialog.h"
#include "life_tools/todo/TodoDragObj.h"
#include "life_tools/todo/TodoSettingDialog.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// The width of the floating copy.
constexpr float kCopyWidth = 900;

// The top of the row's object hierarchy, which the copy hangs from.
GameObject& RootOf(GameObject& object) {
  // Climbs only through parents that have a RectTransform, because PointerInParent needs one on
  // the copy's parent. Hanging from the top keeps the copy out of the list's scrolling.
  GameObject* root = &object;
  while (root->parent() && RectTransform::Find(*root->parent())) root = root->parent();
  return *root;
}

}  // namespace

UserInformationRepository* TodoScrollView::user() { return RepositoryManager::UserOf(engine()); }

void TodoScrollView::Awake() {
  if (checkBox) checkBox->onValueChanged.AddListener(WhileAlive(this, [this](bool on) { ChackBoxTap(on); }));
  if (deleteButton) deleteButton->onClick.AddListener(WhileAlive(this, [this] { OnClickDeleate(); }));
}

void TodoScrollView::OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) {
  auto row = std::dynamic_pointer_cast<TodoData>(data);
  if (!row) {
    Log::Error("TodoScrollView: a row that is no todo");
    return;
  }
  todoData = row;
  todo_id = row->_id;
  todo = row->_todo;
  todo_turn = row->_todo_turn;
  todo_date = FormatDateTime(row->_todo_date, "yyyy-MM-dd");
  complete_flg = row->_complete_flg;
  if (content) content->SetText(todo);
  // Set without notice: a view being handed another note must not run ChackBoxTap as if the user
  // had ticked it.
  if (checkBox && (complete_flg == 0 || complete_flg == 1)) checkBox->SetIsOnWithoutNotify(complete_flg == 1);
  const UserInformationRepository* record = user();
  if (!record || !record->dragObj) return;
  const auto* copy = record->dragObj->GetComponent<TodoDragObj>();
  // Views are reused as the list scrolls, so the tint follows the id: a view that is handed
  // another note turns white, and the one now showing the lifted note is tinted.
  Paint(copy && copy->todo_id == todo_id ? kLifted : Color::White());
}

void TodoScrollView::ChackBoxTap(bool on) {
  UserInformationRepository* record = user();
  if (!record) return;
  // Found by id, as a reorder moves positions. The row object is shared with the list, so the new
  // flag goes out with the next SetAllTodo; an id no longer listed changes nothing.
  if (TodoData* row = TodoList::At(record->todoData, TodoList::IndexOf(record->todoData, todo_id)))
    row->_complete_flg = on ? 1 : 0;
}

void TodoScrollView::edittTodo() {
  if (!todoData) return;
  todo_id = todoData->_id;
  todo = todoData->_todo;
  todo_turn = todoData->_todo_turn;
  todo_date = FormatDateTime(todoData->_todo_date, "yyyy-MM-dd");
  complete_flg = checkBox && checkBox->isOn() ? 1 : 0;
  // Where the text on show differs from the row's, the editor opens with the one the user sees.
  if (content && content->text() != todo) todo = content->text();
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return;
  dialogs->Open<TodoSettingDialog>(
      {.ID = todo_id, .TEXT = todo, .NUM = todo_turn, .DAY = todo_date, .COMP = complete_flg, .NEW = false});
}

void TodoScrollView::OnClickDeleate() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<TodoDeleateDialog>({.id = todo_id});
}

void TodoScrollView::PointerDown() {
  UserInformationRepository* record = user();
  // While one press is held, a second finger on any row is ignored, so at most one row can be
  // lifted.
  if (!record || record->isPressDown) return;
  PressCorutine.Stop();
  pressed_ = true;
  lifted_ = false;
  PressCorutine = StartTask(TimeForPointerDown(), "TodoScrollView.TimeForPointerDown");
}

// Both flags are checked after the wait because isPressDown is shared. If row A is let go and row
// B is pressed before A's time is up, isPressDown is set again by B, and only A's own pressed_
// keeps A from being lifted.
Task<void> TodoScrollView::TimeForPointerDown() {
  if (UserInformationRepository* record = user()) record->isPressDown = true;
  co_await Seconds(PressTime);
  UserInformationRepository* record = user();
  // Another row's press, or this one let go, leaves the row where it is.
  if (!record || !record->isPressDown || !pressed_) co_return;
  Lift(*record);
}

void TodoScrollView::Lift(UserInformationRepository& record) {
  record.isMoveContent = true;
  record.del_Id = todo_id;
  lifted_ = true;
  if (!record.dragObj && dragObj) {
    GameObject& copy = GameObject::Instantiate(*dragObj, &RootOf(gameObject()));
    copy.SetActive(true);
    RectTransform& rect = RectTransform::Require(copy);
    const RectTransform* own = RectTransform::Find(gameObject());
    // PointerInParent measures from the parent's centre, so the anchors must sit there for its
    // result to serve as anchoredPosition.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {kCopyWidth, own ? own->rect().height : rect.sizeDelta.y};
    if (auto* drag = copy.GetComponent<TodoDragObj>()) {
      // Set before the copy's first Update, which moves nothing without a rect.
      drag->rect = &rect;
      drag->Init(todo_id, todo, todo_turn, todo_date, complete_flg != 0 ? 1 : 0);
    }
    record.dragObj = &copy;
    SpawnPos(rect);
  }
  Paint(kLifted);
}

void TodoScrollView::SpawnPos(RectTransform& rect) {
  Vec2 at;
  if (!TodoDragObj::PointerInParent(rect, at)) return;
  rect.anchoredPosition = {at.x, at.y + 0.4f * rect.sizeDelta.y};
}

void TodoScrollView::SelectPointerExit() {
  pressed_ = false;
  UserInformationRepository* record = user();
  // Leaving before the lift gives the press up. After it the pointer has to leave the row to drag,
  // so the flag stays.
  if (record && record->isPressDown && !record->isMoveContent) record->isPressDown = false;
}

void TodoScrollView::PointerEnter() {
  UserInformationRepository* record = user();
  if (!record || !record->isPressDown || !record->isMoveContent || !record->dragObj) return;
  const auto* copy = record->dragObj->GetComponent<TodoDragObj>();
  // The lifted row itself does not count, so letting go over it leaves the order as it was.
  if (copy && copy->todo_id != todo_id) record->isChangeTodo = true;
}

// After a drop the flag is the screen's signal to redraw, which the exit that follows the
// release must not take back; a drop clears isPressDown, which tells the two apart.
void TodoScrollView::DropPointerExit() {
  UserInformationRepository* record = user();
  if (record && record->isPressDown) record->isChangeTodo = false;
}

void TodoScrollView::PointerUp() {
  pressed_ = false;
  Paint(Color::White());
  UserInformationRepository* record = user();
  if (!record || !record->isMoveContent) return;
  // No other row is under the pointer, so the drag ends here without a change. Otherwise the copy
  // and isPressDown are left for Drop, which needs the copy's id, and the copy goes with the
  // redraw.
  if (!record->isChangeTodo) {
    if (record->dragObj) record->dragObj->Destroy();
    record->dragObj = nullptr;
    record->isPressDown = false;
    record->isMoveContent = false;
    return;
  }
  record->isMoveContent = false;
}

void TodoScrollView::PointerClick() {
  // lifted_ outlives the release, so a click that ends a drag does not open the editor; the next
  // PointerDown clears it.
  if (lifted_) return;
  edittTodo();
}

void TodoScrollView::Drop(int num) {
  UserInformationRepository* record = user();
  if (!record || !record->dragObj) return;
  const auto* copy = record->dragObj->GetComponent<TodoDragObj>();
  if (!copy) return;
  dropcount = TodoList::IndexOf(record->todoData, copy->todo_id);
  thiscount = TodoList::IndexOf(record->todoData, todo_id);
  // 0 lands above this row and 1 below; another number leaves the turns alone and only sorts.
  if (num == 0 || num == 1) {
    record->todoData = TodoList::Reordered(record->todoData, copy->todo_id, todo_id,
                                           num == 0 ? TodoList::DropZone::Upper : TodoList::DropZone::Lower);
  } else {
    record->todoData = TodoList::SortedByTurn(record->todoData);
  }
  record->isChangeTodo = true;
  record->isPressDown = false;
}

void TodoScrollView::Settle() {
  pressed_ = false;
  lifted_ = false;
  PressCorutine.Stop();
  Paint(Color::White());
}

void TodoScrollView::Paint(Color colour) {
  if (bg) bg->SetColor(colour);
}

// The drop zones take the pointer only while another row's copy is lifted.
void TodoScrollView::Update() {
  const UserInformationRepository* record = user();
  if (!record) return;
  const TodoDragObj* copy = record->dragObj ? record->dragObj->GetComponent<TodoDragObj>() : nullptr;
  const bool accept = copy && copy->todo_id != todo_id && record->isMoveContent;
  for (Image* zone : {dropUPArea.get(), dropDownarea.get()})
    if (zone) zone->raycastTarget = accept;
  // Clears the tint however the drag ended, even in a view that took over the lifted note by
  // scrolling.
  if (!record->dragObj) Paint(Color::White());
}

// dragObj is left out on purpose of sharing: it names the template outside the row, which all
// clones use.
void TodoScrollView::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(checkBox);
  map.Remap(bg);
  map.Remap(dropUPArea);
  map.Remap(dropDownarea);
  map.Remap(tapArea);
  map.Remap(deleteButton);
}

}  // namespace nk
