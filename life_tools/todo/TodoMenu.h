// The todo screen ("TodoMenu" of the home scene): the user's short notes as a list with a
// check box each, highest turn first. The list is fetched at every opening (the screen opens
// once it has come), kept in the user record while the user ticks, adds, edits, deletes and
// reorders, and posted back whole on the way back (awaited, then home) and when the app
// loses focus. The companion stands off screen; its picture and one line chosen from the
// list's state stand in for it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UIScrollContent.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class Localize;
struct UserInformationRepository;

class TodoMenu final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "TodoMenu";
  static constexpr std::string_view kTitleKey = "todo";
  static constexpr int maxTodo = 50;

  Ref<UIScrollContent> content;
  // Rows counted against the limit: the rows fetched, +1 as the add dialog opens, -1 when a
  // new note is given up; a deletion does not lower it.
  int todoCount = 0;
  int char_Id = 0;
  // The companions' pictures, index character id - 1.
  std::array<SpritePtr, 5> charSprite;
  Ref<Image> charImage;
  Ref<Localize> charTetx;
  std::string localizekey;
  bool isComp = false;

  TodoMenu();

  // The add button: the editor for a new note while fewer than maxTodo are counted, else
  // the limit's notice.
  void AddTODO();
  // Empties the list, fetches it and shows it; a reply without "todo_list" shows no rows.
  Task<void> GetTodoListFromAPI(std::function<void()> onFinish);
  // Posts the whole list in its order; ends once the server has answered.
  Task<void> SetAllTodo();
  // The back button: the whole list saved, the drag's copy gone, then home.
  Task<void> BackHome();
  // Rebuilds the rows from the user record's list.
  void Redraw();
  // Moves on with every opening and hiding: a reply meant for an earlier visit compares
  // unequal and changes nothing.
  std::uint64_t visit() const { return visit_; }
  bool IsShown() const { return shown_; }

  void OnOpen() override;
  void OnHide() override;

 protected:
  Task<void> PrepareAsync() override;
  void InitializeScreen() override;
  void Awake() override;
  void Update() override;

 private:
  // Ends a drag under way: the copy goes and the rows stand as they stood before it.
  void CancelDrag();
  void OnFocus(bool focused);
  UserInformationRepository* user();

  std::uint64_t visit_ = 0;
  bool shown_ = false;
  bool leaving_ = false;
  Connection focus_;
};

}  // namespace nk
