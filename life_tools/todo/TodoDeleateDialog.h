// "TodoDeleateDialog" {"id"}: asks before a todo note is deleted. OK posts delete_todo.php
// and stays open; once the server has answered, the row leaves the list (unless the todo
// screen has closed since) and the dialog closes. No closes it. A deletion gives no place
// back to the add button's count.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/list/UIScrollContent.h"

namespace nk {

class TodoMenu;

class TodoDeleateDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TodoDeleateDialog";

  struct Args {
    int id = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("id", self.id);
    }
  };

  Ref<UIScrollContent> content;
  Ref<TodoMenu> todoMenu;

  void OnClickOk();
  void OnClickNo();
  // A request is on its way: OK does not send another.
  bool posting() const { return posting_; }

 protected:
  void OnInitialize(const Params& param) override;

 private:
  Args args_;
  bool posting_ = false;
  // Moves on with every opening: a reply to an earlier one closes nothing.
  std::uint64_t opening_ = 0;
};

}  // namespace nk
