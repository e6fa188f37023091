// One visible row of the todo list: its note's text, its check box, its delete button, and
// the hold-and-drag that reorders the list. A press held PressTime seconds on the row lifts
// a floating copy that follows the finger (or the mouse); over another row, that row's
// upper and lower halves take the drop, which hands the turns round (TodoList::Reordered)
// and leaves the redraw to the screen's next frame. The drag's state is shared in the user
// record (isPressDown, isMoveContent, isChangeTodo, dragObj), since it spans the rows.
#pragma once

#include <memory>
#include <string>

#include "life_tools/todo/TodoData.h"
#include "life_tools/todo/TodoList.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

struct UserInformationRepository;

class TodoScrollView final : public Cloneable<TodoScrollView, UIScrollContentView> {
 public:
  static constexpr Color kLifted{0.5f, 0.5f, 0.5f, 1};

  // The bound row, copied.
  int todo_id = 0;
  std::string todo;
  int todo_turn = 0;
  // "yyyy-MM-dd"; kept, not shown.
  std::string todo_date;
  int complete_flg = 0;
  std::shared_ptr<TodoData> todoData;

  Ref<Text> content;
  Ref<Toggle> checkBox;
  Ref<Image> bg;
  Ref<Image> dropUPArea;
  Ref<Image> dropDownarea;
  Ref<Image> tapArea;
  Ref<Button> deleteButton;
  float PressTime = 0.5f;
  // The floating copy's template (inactive; it carries a TodoDragObj).
  Ref<GameObject> dragObj;
  int thiscount = 0;
  int dropcount = 0;

  // The check box changed: the row's done mark follows it (nothing is posted).
  void ChackBoxTap(bool on);
  // A tap on the text: the editor for this row.
  void edittTodo();
  // The delete button: asks before the row is deleted.
  void OnClickDeleate();

  void PointerDown();
  void PointerUp();
  void PointerEnter();
  void SelectPointerExit();
  void DropPointerExit();
  // A tap that was no hold: the editor, as a tap on the text.
  void PointerClick();
  // The drop on this row: zone 0 lands the dragged row above it, 1 below it.
  void Drop(int num);
  // Places the copy as it is made: over the pointer, a little above the finger.
  void SpawnPos(RectTransform& rect);
  // Back to rest: the row painted white, its press forgotten.
  void Settle();
  // True while a press on this row is held and has not lifted the row (the list may not
  // scroll under it).
  bool lifted() const { return lifted_; }

  void RemapReferences(const CloneMap& map) override;

 protected:
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override;
  // Each view listens to its own check box and delete button (a copy of the template does
  // not carry the template's listeners).
  void Awake() override;
  void Update() override;

 private:
  Task<void> TimeForPointerDown();
  void Lift(UserInformationRepository& user);
  UserInformationRepository* user();
  void Paint(Color colour);

  TaskHandle PressCorutine;
  // This row took the press under way.
  bool pressed_ = false;
  // The press under way lifted the row: its release is no tap.
  bool lifted_ = false;
};

}  // namespace nk
