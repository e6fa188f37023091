#include "life_tools/todo/TodoMenu.h"

#include <utility>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/todo/TodoAddOverDialog.h"
#include "life_tools/todo/TodoList.h"
#include "life_tools/todo/TodoScrollView.h"
#include "life_tools/todo/TodoSettingDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/DateTimeFormat.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

TodoMenu::TodoMenu()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<HomeMenuManager>(), .companion = MovePoint::MenuOutLeft}) {}

UserInformationRepository* TodoMenu::user() { return RepositoryManager::UserOf(engine()); }

void TodoMenu::Awake() {
  // The connection is made once and outlasts a hiding of the screen, so OnFocus checks shown_
  // itself.
  focus_ = engine().applicationFocus.Connect(WhileAlive(this, [this](bool focused) { OnFocus(focused); }));
}

Task<void> TodoMenu::PrepareAsync() { co_await GetTodoListFromAPI(nullptr); }

void TodoMenu::InitializeScreen() {
  // The way back waits for the list to be saved, so the bar's back button runs it in place
  // of the plain transition.
  if (NavigationBarManager* bar = NavigationBarManager::InScene(engine()))
    bar->BackButton(WhileAlive(this, [this] {
      // A second press while the save is awaited would post the list and start the transition
      // again; OnOpen lifts the guard.
      if (leaving_) return;
      leaving_ = true;
      StartTask(BackHome(), "TodoMenu.BackHome");
    }));
}

void TodoMenu::OnOpen() {
  ++visit_;
  shown_ = true;
  leaving_ = false;
  UserInformationRepository* record = user();
  char_Id = UserStatusManager::Of(engine()).character_id;
  // Ids count from 1 and the array from 0: character 3 takes charSprite[2]. An id outside 1 to 5
  // keeps the picture already shown.
  if (charImage && char_Id >= 1 && char_Id <= static_cast<int>(charSprite.size()))
    charImage->SetSprite(charSprite[static_cast<std::size_t>(char_Id - 1)]);
  if (!record) return;
  // The upper bound is left out, so draw is 1 or 2, one for each of the two task lines.
  const int draw = Random::Of(engine()).Range(1, 3);
  localizekey = TodoList::LineKey(record->todoData, todoCount, char_Id, draw, isComp);
  if (charTetx) charTetx->UpdateKey(localizekey);
}

void TodoMenu::OnHide() {
  ++visit_;
  shown_ = false;
  CancelDrag();
  gameObject().SetActive(false);
}

Task<void> TodoMenu::GetTodoListFromAPI(std::function<void()> onFinish) {
  UserInformationRepository* record = user();
  // Emptied and redrawn before the call, so that rows of an earlier visit do not show during the
  // wait.
  if (record) record->todoData.clear();
  Redraw();
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  Log::Info("get_todo_list start");
  ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_GET_TODO_LIST, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  Log::Info("get_todo_list end");
  if (!reply) co_return;
  std::optional<UIScrollContentDataList> rows = TodoList::ReadReply(*reply);
  // Looked up again, since the pointer taken before the wait may no longer hold after it.
  record = user();
  if (!record) co_return;
  // A reply without the list shows none: the screen must neither wait for it nor keep the
  // rows of an earlier visit.
  record->todoData = rows ? std::move(*rows) : UIScrollContentDataList{};
  todoCount = static_cast<int>(record->todoData.size());
  Redraw();
  if (onFinish) onFinish();
}

void TodoMenu::Redraw() {
  UserInformationRepository* record = user();
  if (!content || !record) return;
  content->Release();
  content->Initialize(record->todoData);
}

Task<void> TodoMenu::SetAllTodo() {
  UserInformationRepository* record = user();
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!record || !access) co_return;
  HttpAccess::Json list = HttpAccess::Json::array();
  // The rows are copied into the body before the wait, so changes made while the call runs do not
  // reach this post.
  for (const auto& row : record->todoData)
    if (const auto* todo = dynamic_cast<const TodoData*>(row.get())) list.push_back(TodoList::ToRequest(*todo));
  HttpAccess::Json body = access->TokenBody();
  body["todo_list"] = std::move(list);
  Log::Info("set_todos start");
  co_await access->Call(Constants::Http::Of(engine()).API_SET_TODOS, std::move(body),
                        {.onError = [](std::int64_t code) { Log::Info("code:{}", code); }});
  Log::Info("set_todos end");
}

Task<void> TodoMenu::BackHome() {
  // The save comes first because the home screen must not open before it has ended; a drag begun
  // or still held during the wait is cleared afterwards.
  co_await SetAllTodo();
  CancelDrag();
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition<HomeMenuManager>();
}

void TodoMenu::AddTODO() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  UserInformationRepository* record = user();
  if (!dialogs || !record) return;
  // At 49 counted the editor opens and the count becomes 50; the next press gets the notice.
  if (todoCount >= maxTodo) {
    dialogs->Open<TodoAddOverDialog>();
    return;
  }
  ++todoCount;
  // NUM carries the turn, as it does for an existing row. Three rows give 3, which stands above
  // turns 0 to 2 in an order that runs highest first.
  dialogs->Open<TodoSettingDialog>({.ID = 0,
                                    .TEXT = {},
                                    .NUM = static_cast<int>(record->todoData.size()),
                                    .DAY = FormatDateTime(record->serverNowTime(engine().clock()), "yyyy-MM-dd"),
                                    .COMP = 0,
                                    .NEW = true});
}

void TodoMenu::Update() {
  UserInformationRepository* record = user();
  if (!record || !record->isChangeTodo || record->isPressDown) return;
  Redraw();
  record->isChangeTodo = false;
  if (record->dragObj) record->dragObj->Destroy();
  record->dragObj = nullptr;
  record->isPressDown = false;
  record->isMoveContent = false;
}

void TodoMenu::CancelDrag() {
  UserInformationRepository* record = user();
  if (!record) return;
  // Read before the flags are cleared, as it decides whether the rows need settling. isPressDown
  // counts too: a row still in its hold time has no copy yet, but its timer must be stopped.
  const bool dragging = record->isPressDown || record->isMoveContent || record->dragObj;
  if (record->dragObj) record->dragObj->Destroy();
  record->dragObj = nullptr;
  record->isPressDown = false;
  record->isMoveContent = false;
  record->isChangeTodo = false;
  if (dragging && content)
    for (const Ref<UIScrollContentView>& view : content->viewList)
      if (auto* row = dynamic_cast<TodoScrollView*>(view.get())) row->Settle();
}

// The order of a drag under way is not the user's yet: the drag ends, and the list goes out
// as it stood before it.
void TodoMenu::OnFocus(bool focused) {
  // Gaining focus, or losing it while another screen is up, posts nothing.
  if (focused || !shown_) return;
  CancelDrag();
  StartTask(SetAllTodo(), "TodoMenu.SetAllTodo");
}

}  // namespace nk
