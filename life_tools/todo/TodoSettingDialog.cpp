#include "life_tools/todo/TodoSettingDialog.h"

#include <memory>
#include <utility>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "life_tools/todo/TodoData.h"
#include "life_tools/todo/TodoList.h"
#include "life_tools/todo/TodoMenu.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/Utf16.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// Covers the full-width space 0x3000 and the no-break space 0xA0 besides the ASCII ones, so a text
// made only of those is blank too.
bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Both ends of each range are included. No kind of space is in the set, so blanks between words
// are dropped as well.
bool TodoSettingDialog::Allowed(char16_t c) {
  // Units are tested one by one, so both halves of a surrogate pair are refused and no lone half
  // stays in the text.
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  const auto in = [c](char16_t low, char16_t high) { return c >= low && c <= high; };
  return in(u'０', u'９') || in(u'ａ', u'ｚ') || in(u'Ａ', u'Ｚ') || in(u'0', u'9') || in(u'a', u'z') ||
         in(u'A', u'Z') || in(u'ぁ', u'ん') || in(u'ァ', u'ヶ') || c == u'ー' || in(u'一', u'龠') ||
         std::u16string_view(u"!?、。！？々〆").find(c) != std::u16string_view::npos;
}

// Filters before it cuts, so refused characters take no room: "abc-defghijk" first becomes the 11
// units "abcdefghijk", then "abcdefghij". Every unit kept is a whole character, so the cut cannot
// split one.
std::string TodoSettingDialog::FilterText(std::string_view text) {
  std::u16string kept;
  for (const char16_t unit : Utf8ToUtf16(text))
    if (Allowed(unit)) kept.push_back(unit);
  if (kept.size() > static_cast<std::size_t>(textLength)) kept.resize(static_cast<std::size_t>(textLength));
  return Utf16ToUtf8(kept);
}

// One visible character is enough to return the text, and blanks around it are not trimmed.
std::optional<std::string> TodoSettingDialog::DelateBlank(std::string_view str) {
  for (const char16_t unit : Utf8ToUtf16(str))
    if (!IsWhiteSpace(unit)) return std::string(str);
  return std::nullopt;
}

void TodoSettingDialog::OnInitialize(const Params& param) {
  args_ = ReadArgs<Args>(param);
  if (todoInput) todoInput->SetText(args_.TEXT);
  if (messageBox) messageBox->UpdateKey(args_.NEW ? "todo_add" : "todo_edit");
}

void TodoSettingDialog::ValueChange() {
  if (!todoInput) return;
  const std::string filtered = FilterText(todoInput->text());
  // Filtering a filtered text changes nothing, so if SetText reports a change and leads back here,
  // this comparison ends the round.
  if (filtered != todoInput->text()) todoInput->SetText(filtered);
}

void TodoSettingDialog::OnOkButton() {
  if (IsClosing()) return;
  const std::string text = todoInput ? todoInput->text() : std::string();
  // A new note has no id yet and goes out as 0; the reply brings the real one.
  _id = args_.NEW ? 0 : args_.ID;
  const std::optional<std::string> todo = DelateBlank(text);
  _todo = todo.value_or(std::string());
  _todo_turn = args_.NUM;
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // An edited note is also posted with the server's current day; the day passed in serves only
  // when there is no user record.
  _todo_date = user ? FormatDateTime(user->serverNowTime(engine().clock()), "yyyy-MM-dd") : args_.DAY;
  _complete_flg = 0;
  // Opened with "milk", the text "milk" falls through to the plain close, while "milk2" goes to
  // AddTodo, which closes the dialog itself.
  if (todo && text != args_.TEXT) return AddTodo(_id, _todo, _todo_turn, _todo_date, _complete_flg);
  if (args_.NEW && todoMenu) todoMenu->todoCount -= 1;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void TodoSettingDialog::CancelEdit() {
  if (IsClosing()) return;
  // Set without notice so that no filter runs on it: a filtered text could differ from args_.TEXT,
  // and OK would then post it.
  if (todoInput) todoInput->SetTextWithoutNotify(args_.TEXT);
  OnOkButton();
}

void TodoSettingDialog::AddTodo(int todo_id, std::string todo, int todo_turn, std::string todo_date, int complete_flg) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  HttpAccess* access = HttpAccess::InScene(engine());
  if (access) {
    HttpAccess::Json body = access->TokenBody();
    body["todo_list"] = TodoList::ToRequest(todo_id, todo, todo_turn, todo_date, complete_flg);
    const bool isNew = args_.NEW;
    // Noted at posting time; the reply compares it with the menu's visit then, to tell whether the
    // screen was reopened meanwhile.
    const std::uint64_t visit = todoMenu ? todoMenu->visit() : 0;
    Ref<TodoMenu> menu = todoMenu;
    Log::Info("set_todo start");
    access->Post(
        Constants::Http::Of(engine()).API_SET_TODO, std::move(body),
        [engine = &engine(), menu, visit, isNew, todo_id, todo, todo_turn, todo_date](const nlohmann::json& reply) {
          Log::Info("set_todo end");
          // The screen has closed (or opened anew with a list of its own) since: the note
          // is on the server and comes with the next fetch.
          if (!menu || menu->visit() != visit || !menu->IsShown()) return;
          UserInformationRepository* user = RepositoryManager::UserOf(*engine);
          if (!user) return;
          if (isNew) {
            // Rows are matched by id when they are edited, so a reply without one adds no row.
            if (!ReplyValue(reply, "todo_id")) return Log::Error("set_todo.php: no \"todo_id\"; no row added");
            const int id = ReplyNumber<int>(reply, "todo_id", "set_todo.php");
            const DateTime date = ParseDateTime(todo_date).value_or(user->serverNowTime(engine->clock()));
            user->todoData.push_back(std::make_shared<TodoData>(id, todo, todo_turn, date, 0));
            // The row was appended at the end; sorting puts it at the place its turn gives.
            user->todoData = TodoList::SortedByTurn(user->todoData);
          } else {
            for (const auto& row : user->todoData)
              if (auto* data = dynamic_cast<TodoData*>(row.get()); data && data->_id == todo_id) data->_todo = todo;
          }
          menu->Redraw();
        },
        [](std::int64_t code) { Log::Info("code:{}", code); });
  }
  if (dialogs) dialogs->Close(*this);
}

}  // namespace nk
