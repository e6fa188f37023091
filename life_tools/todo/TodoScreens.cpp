#include "life_tools/todo/TodoScreens.h"

#include <string>

#include "foundation/assets/ScenePictures.h"
#include "foundation/master/Localize.h"
#include "life_tools/todo/TodoAddOverDialog.h"
#include "life_tools/todo/TodoAutoScroll.h"
#include "life_tools/todo/TodoDeleateDialog.h"
#include "life_tools/todo/TodoDragObj.h"
#include "life_tools/todo/TodoDropZone.h"
#include "life_tools/todo/TodoMenu.h"
#include "life_tools/todo/TodoScrollView.h"
#include "life_tools/todo/TodoSettingDialog.h"
#include "life_tools/todo/TodoTapArea.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Toggle.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kCheckBoxPicture{"Sprite/Todo/check_box", {}};
constexpr Picture kCheckMarkPicture{"Sprite/Todo/check_mark", {}};
constexpr Picture kDeletePicture{"Sprite/Todo/icon_delete", {}};
constexpr Picture kAddPicture{"Sprite/Todo/button_add", {}};
// The row, its touch area, both drop halves, the drag copy and the list's viewHeight are all sized
// from this one value, so they stay in step when it changes.
constexpr float kRowHeight = 150;
// What the list scrolls by, a second, while a lifted row rests on an edge zone.
constexpr float kEdgeScrollSpeed = 900;

// A check box: the box, and the tick shown while it is on.
Toggle& AddCheckBox(RectTransform& parent, std::string name, Vec2 position, float size) {
  Image& box = AddPicture(parent, std::move(name), kCheckBoxPicture, position, {size, size});
  auto& toggle = box.gameObject().AddComponent<Toggle>();
  toggle.targetGraphic = &box;
  Image& mark =
      AddPicture(*RectTransform::Find(box.gameObject()), "Mark", kCheckMarkPicture, {6, 8}, {size * 0.9f, size * 0.9f});
  // The tick lies over the box and lets the pointer through, so a press on it still reaches the
  // picture that carries the toggle.
  mark.raycastTarget = false;
  toggle.graphic = &mark;
  return toggle;
}

// A see-through picture that takes the pointer.
Image& AddTouchArea(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  Image& image = rect.gameObject().AddComponent<Image>();
  // Alpha 0 makes it invisible; whether it takes the pointer is a separate setting, raycastTarget,
  // which the drop halves switch.
  image.SetColor(Color(1, 1, 1, 0));
  return image;
}

// The floating copy's template: the row's plate, text and tick, taking no touch.
GameObject& AddDragCopyTemplate(RectTransform& parent) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), "TodoDragObj");
  rect.sizeDelta = {900, kRowHeight};
  Image& plate = rect.gameObject().AddComponent<Image>();
  SetPicture(plate, kRowPicture);
  plate.SetColor(Color(1, 0.97f, 0.92f, 1));
  plate.raycastTarget = false;
  auto& copy = rect.gameObject().AddComponent<TodoDragObj>();
  Toggle& check = AddCheckBox(rect, "TodoDragCheck", {-380, 0}, 90);
  // The tick on the copy only mirrors the row. Its box is taken out of raycasts as well, because a
  // control that merely ignores presses would still cover the rows below.
  check.SetInteractable(false);
  if (auto* box = check.gameObject().GetComponent<Image>()) box->raycastTarget = false;
  copy.checkBox = &check;
  copy.content = &AddText(rect, "TodoDragText", "", {40, 0}, type::kLabel, 640, TextAnchor::MiddleLeft, kInk);
  copy.rect = &rect;
  rect.gameObject().SetActive(false);
  return rect.gameObject();
}

void AddRowTemplate(FramedList& page, TodoMenu& menu, GameObject& dragCopy) {
  const ListRow row = AddListRowTemplate(page.list, "TodoRow", kRowHeight, {"TodoText", {30, 0}, type::kLabel, 620},
                                         {"TodoDetail", {30, -50}, type::kFine, 620}, RowTouch::Inert);
  row.detail.gameObject().SetActive(false);
  // The recycled list hangs its rows from the content's top left corner: the row spans the
  // content's width.
  row.rect.anchorMin = {0, 1};
  // With the anchors at both ends of the top edge, sizeDelta.x is what is added to the parent's
  // width, so 0 means exactly that width. The anchors share one height, so sizeDelta.y is the
  // row's height itself.
  row.rect.anchorMax = {1, 1};
  row.rect.sizeDelta = {0, kRowHeight};
  auto& view = row.rect.gameObject().AddComponent<TodoScrollView>();
  view.content = &row.title;
  view.bg = &row.plate;
  // One template serves every row, as it lies outside the row and is not remapped when the row is
  // cloned.
  view.dragObj = &dragCopy;

  Toggle& check = AddCheckBox(row.rect, "TodoCheck", {-400, 0}, 96);
  view.checkBox = &check;

  // Centred at -10 and 660 wide, it reaches from -340 to 320. That leaves the check box (-448 to
  // -352) and the delete button (350 to 450) free to take their own presses.
  Image& tap = AddTouchArea(row.rect, "TodoTapArea", {-10, 0}, {660, kRowHeight});
  auto& area = tap.gameObject().AddComponent<TodoTapArea>();
  area.todoScrollView = &view;
  area.scroll = &page.list.scroll;
  view.tapArea = &tap;
  RectTransform& tapRect = *RectTransform::Find(tap.gameObject());
  // Each half is 75 high and centred 37.5 from the middle: the upper covers 0 to 75, the lower -75
  // to 0, so they meet without gap or overlap.
  for (int zone = 0; zone < 2; ++zone) {
    Image& half = AddTouchArea(tapRect, zone == 0 ? "TodoDropUp" : "TodoDropDown",
                               {0, zone == 0 ? kRowHeight / 4 : -kRowHeight / 4}, {660, kRowHeight / 2});
    half.raycastTarget = false;
    auto& drop = half.gameObject().AddComponent<TodoDropZone>();
    drop.todoScrollView = &view;
    drop.zone = zone;
    (zone == 0 ? view.dropUPArea : view.dropDownarea) = &half;
  }

  view.deleteButton = &AddIconButton(row.rect, "TodoDelete", kDeletePicture, {400, 0}, {100, 100});

  auto& list = page.list.scroll.gameObject().AddComponent<UIScrollContent>();
  list.objectTemplate = &row.rect.gameObject();
  list.viewHeight = kRowHeight;
  // A frame 980 high can show parts of at most 8 rows of 150, so 10 leaves some to spare while
  // scrolling.
  list.viewCount = 10;
  menu.content = &list;
}

// The zones just above and below the list, where a lifted row scrolls it.
void AddEdgeZones(RectTransform& panel, FramedList& page) {
  RectTransform& holder = RectTransform::CreateChild(panel.gameObject(), "TodoAutoScroll");
  auto& edges = holder.gameObject().AddComponent<TodoAutoScroll>();
  edges.scroll = &page.list.scroll;
  edges.speed = kEdgeScrollSpeed;
  TodoAutoScroll* owner = &edges;
  for (bool up : {true, false}) {
    // The list is centred at -170 and 980 high, so it ends at 320 and -660. The zones are 70 high:
    // the upper covers 320 to 390, the lower -730 to -660, each touching the list without covering
    // a row.
    Image& zone = AddTouchArea(panel, up ? "TodoScrollUp" : "TodoScrollDown", {0, up ? 355.0f : -695.0f}, {1020, 70});
    auto& trigger = zone.gameObject().AddComponent<EventTrigger>();
    // The flag is captured by value, since the loop variable is gone by the time the pointer
    // enters.
    trigger.onPointerEnter.AddListener(
        WhileAlive(owner, [owner, up] { up ? owner->UpScrollEnter() : owner->DownScrollEnter(); }));
    trigger.onPointerExit.AddListener(
        WhileAlive(owner, [owner, up] { up ? owner->UpScrollExit() : owner->DownScrollExit(); }));
    trigger.onPointerUp.AddListener(WhileAlive(owner, [owner] { owner->PointerUp(); }));
  }
}

void AddTodoDialogs(UIDialogManager& dialogs, TodoMenu& menu) {
  auto& editor =
      AddDialog<TodoSettingDialog>(dialogs, std::string(TodoSettingDialog::kDialogName), {kDialogWidth, 620});
  Text& header = AddDialogText(editor, "TodoEditorTitle", "", {0, 200}, {kDialogTextWidth, 90}, type::kTitle);
  // The title is built empty because its words come through this component, which the dialog holds
  // as messageBox.
  editor.messageBox = &header.gameObject().AddComponent<Localize>();
  AddDialogText(editor, "TodoEditorHint", "10文字まで（記号は ！？、。 が使えます）", {0, 120}, {kDialogTextWidth, 60},
                type::kSmall)
      .SetColor(kSoftInk);
  InputField& input =
      AddInputField(*RectTransform::Find(editor.gameObject()), "TodoEditorInput", "やることを入力", {0, 0}, {720, 120});
  editor.todoInput = &input;
  TodoSettingDialog* edit = &editor;
  // Runs on each change of the text, so the dialog can react before OK is pressed.
  input.onValueChanged.AddListener(WhileAlive(edit, [edit](const std::string&) { edit->ValueChange(); }));
  editor.okButton = &AddDialogButton(editor, "TodoEditorOK", "OK", {190, -200}, [edit] { edit->OnOkButton(); });
  AddDialogButton(editor, "TodoEditorCancel", "やめる", {-190, -200}, [edit] { edit->CancelEdit(); });
  editor.todoMenu = &menu;
  // Copies the menu's reference as it stands now, so AddRowTemplate must already have set it; the
  // delete dialog below relies on the same order.
  editor.content = menu.content;

  auto& remove =
      AddDialog<TodoDeleateDialog>(dialogs, std::string(TodoDeleateDialog::kDialogName), {kDialogWidth, 520});
  AddDialogText(remove, "TodoDeleateMessage", "このやることを削除しますか？", {0, 90}, {kDialogTextWidth, 160}, type::kBody);
  TodoDeleateDialog* deleting = &remove;
  AddDialogButton(remove, "TodoDeleateNo", "やめる", {-190, -150}, [deleting] { deleting->OnClickNo(); });
  AddDialogButton(remove, "TodoDeleateOK", "削除する", {190, -150}, [deleting] { deleting->OnClickOk(); });
  remove.todoMenu = &menu;
  remove.content = menu.content;

  auto& over = AddDialog<TodoAddOverDialog>(dialogs, std::string(TodoAddOverDialog::kDialogName), {kDialogWidth, 520});
  AddDialogText(over, "TodoAddOverMessage", "やることは50件まで登録できます。\n終わったものを削除してから追加してね。",
                {0, 80}, {kDialogTextWidth, 200}, type::kBody);
  TodoAddOverDialog* notice = &over;
  AddDialogButton(over, "TodoAddOverClose", "とじる", {0, -150}, [notice] { notice->OnCloseButton(); });
}

}  // namespace

void AddTodoScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<TodoMenu>(home.menus, home.screen, std::string(TodoMenu::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);

  Image& face = AddPicture(panel, "TodoCharaImage", kit::Picture{"Sprite/Talk/face_01", {}}, {-390, 470}, {200, 200});
  face.raycastTarget = false;
  menu.charImage = &face;
  // Id 1 loads face_01 into slot 0 and id 5 loads face_05 into slot 4. The name is built for
  // single digits, and the array has five slots, so a further companion needs more than a higher
  // bound here.
  for (int id = 1; id <= 5; ++id)
    LoadSpriteInto(menu, menu.charSprite[static_cast<std::size_t>(id - 1)], "Sprite/Talk/face_0" + std::to_string(id));
  // Room for three lines of the companion's words beside the face, wrapped by phrase.
  MessageBox line = AddMessageBox(panel, "TodoCharaText", {110, 470}, {760, 250}, "", type::kNote);
  line.text.SetPhrases(true);
  menu.charTetx = &line.text.gameObject().AddComponent<Localize>();

  FramedList page = AddFramedList(panel, "TodoList", {0, -170}, {1020, 980});
  // Hung from the panel and not from the list, so it is no row and is not repeated with them.
  GameObject& dragCopy = AddDragCopyTemplate(panel);
  AddRowTemplate(page, menu, dragCopy);
  AddEdgeZones(panel, page);

  Button& add = AddIconButton(panel, "TodoAddButton", kAddPicture, {0, -810}, {170, 170});
  TodoMenu* adding = &menu;
  add.onClick.AddListener(WhileAlive(adding, [adding] { adding->AddTODO(); }));

  AddTodoDialogs(home.dialogs, menu);
}

}  // namespace nk
