// "TodoEditorDialog": the text of a new todo note or of an existing one. What is typed is
// filtered as it comes (only the allowed characters, at most textLength UTF-16 units); OK
// with a text that is neither blank nor unchanged posts the one note with set_todo.php and
// closes at once; the reply then adds the new row (by the id it gives) or retexts the
// edited one, unless the todo screen has closed since. OK on a blank or unchanged text posts
// nothing and, for a new note, gives back the place the add button counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/list/UIScrollContent.h"

namespace nk {

class Localize;
class TodoMenu;

class TodoSettingDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TodoEditorDialog";
  static constexpr int textLength = 10;
  // The characters a note may hold: full-width and ASCII digits and Latin letters, hiragana,
  // katakana up to ヶ, the long-vowel mark, the ideographs 一 to 龠, and ! ? 、 。 ！ ？ 々 〆.
  static constexpr std::u16string_view patrn = u"[０-９ａ-ｚＡ-Ｚ0-9a-zA-Zぁ-んァ-ヶー一-龠ー!?、。！？々〆]";

  struct Args {
    int ID = 0;
    std::string TEXT;
    int NUM = 0;
    std::string DAY;
    int COMP = 0;
    bool NEW = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("ID", self.ID);
      v.Field("TEXT", self.TEXT);
      v.Field("NUM", self.NUM);
      v.Field("DAY", self.DAY);
      v.Field("COMP", self.COMP);
      v.Field("NEW", self.NEW);
    }
  };

  Ref<InputField> todoInput;
  Ref<Button> okButton;
  Ref<Localize> messageBox;
  Ref<UIScrollContent> content;
  Ref<TodoMenu> todoMenu;
  int _id = 0;
  std::string _todo;
  int _todo_turn = 0;
  std::string _todo_date;
  int _complete_flg = 0;

  // Whether one UTF-16 unit is an allowed character (a surrogate never is).
  static bool Allowed(char16_t unit);
  // The text with every unit that is not allowed dropped, cut to textLength units.
  static std::string FilterText(std::string_view text);
  // None when every character is white space (the empty text too), else the text as it is.
  static std::optional<std::string> DelateBlank(std::string_view str);

  void ValueChange();
  void OnOkButton();
  // The cancel button: the text goes back to what the dialog opened with, which OK then
  // takes as nothing to post.
  void CancelEdit();
  void AddTodo(int todo_id, std::string todo, int todo_turn, std::string todo_date, int complete_flg);

 protected:
  void OnInitialize(const Params& param) override;

 private:
  Args args_;
};

}  // namespace nk
