#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/server/TodoListRow.h"
#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/TodoStore.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// The app's editor keeps a note to this many UTF-16 units.
constexpr std::size_t kTodoLength = 10;

struct TodoListReply {
  std::vector<TodoListRow> todo_list;

  NK_FIELDS(todo_list)
};

struct NewTodoReply {
  int todo_id = 0;

  NK_FIELDS(todo_id)
};

TodoStore StoreOf(ApiCall& call) { return TodoStore(call.state.database(), call.account->userId); }

// UTF-16 units of a UTF-8 text (the request's JSON is valid UTF-8).
std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (const unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

bool IsDay(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// A note as the app sends it ({"id", "todo", "todo_turn", "todo_date", "complete_flg"}):
// nothing when a value is missing or out of its range (an empty or too long text, a date
// that is no day, a done mark other than 0 and 1).
std::optional<TodoStore::Todo> ReadTodo(const nlohmann::ordered_json& object) {
  if (!object.is_object()) return std::nullopt;
  const auto id = IntField(object, "id");
  const auto text = TextField(object, "todo");
  const auto turn = IntField(object, "todo_turn");
  const auto date = TextField(object, "todo_date");
  const auto done = IntField(object, "complete_flg");
  if (!id || !text || !turn || !date || !done) return std::nullopt;
  if (*id < 0 || *id > INT32_MAX || *turn < INT32_MIN || *turn > INT32_MAX) return std::nullopt;
  if (text->empty() || Utf16Units(*text) > kTodoLength || !IsDay(*date) || (*done != 0 && *done != 1))
    return std::nullopt;
  return TodoStore::Todo{static_cast<int>(*id), *text, static_cast<int>(*turn), *date, static_cast<int>(*done)};
}

ApiReply GetTodoList(ApiCall& call) {
  TodoListReply reply;
  for (const TodoStore::Todo& t : StoreOf(call).List())
    reply.todo_list.push_back({t.id, t.todo, t.turn, t.date, t.completeFlag});
  return ApiReply::Ok(reply);
}

// The whole list as the app holds it: every listed note of the account takes the sent
// text, turn, date and mark; notes it does not hold are passed over. A list with a note that
// does not read is refused whole, so that nothing of it is half kept.
ApiReply SetTodos(ApiCall& call) {
  const auto list = call.request.find("todo_list");
  if (list == call.request.end() || !list->is_array()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  std::vector<TodoStore::Todo> todos;
  for (const auto& object : *list) {
    std::optional<TodoStore::Todo> todo = ReadTodo(object);
    if (!todo) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    todos.push_back(std::move(*todo));
  }
  TodoStore store = StoreOf(call);
  for (const TodoStore::Todo& todo : todos) store.Update(todo);
  return ApiReply::Ok();
}

// One note: id 0 adds it (its id in the reply; a new note counts for the missions), another
// id changes that note's text. The editor sends today's date and an open mark with an edit,
// which the note does not take: its date and mark come with the whole list.
ApiReply SetTodo(ApiCall& call) {
  const auto object = call.request.find("todo_list");
  if (object == call.request.end()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const std::optional<TodoStore::Todo> todo = ReadTodo(*object);
  if (!todo) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  TodoStore store = StoreOf(call);
  if (todo->id != 0) {
    if (!store.Retext(todo->id, todo->todo)) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    return ApiReply::Ok(NewTodoReply{todo->id});
  }
  const std::optional<int> id = store.Add(*todo);
  if (!id) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  HomeStore(call.state.database(), call.account->userId).AddToCounter("todo", 1);
  return ApiReply::Ok(NewTodoReply{*id});
}

// Removing a note that is already gone succeeds, so a re-sent request does no harm.
ApiReply DeleteTodo(ApiCall& call) {
  const auto id = IntField(call.request, "todo_id");
  if (!id || *id < 1 || *id > INT32_MAX) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  StoreOf(call).Remove(static_cast<int>(*id));
  return ApiReply::Ok();
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_todo_list.php", TokenRule::Required, GetTodoList);
  table.Add("set_todos.php", TokenRule::Required, SetTodos);
  table.Add("set_todo.php", TokenRule::Required, SetTodo);
  table.Add("delete_todo.php", TokenRule::Required, DeleteTodo);
}

}  // namespace

ServerFeature TodoFeature() { return {TodoStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
