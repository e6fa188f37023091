#include "life_tools/todo/TodoDeleateDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "life_tools/todo/TodoList.h"
#include "life_tools/todo/TodoMenu.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void TodoDeleateDialog::OnInitialize(const Params& param) {
  args_ = ReadArgs<Args>(param);
  posting_ = false;
  // The same dialog object can be opened again while an old request is under way; the new number
  // sets that reply apart.
  ++opening_;
}

void TodoDeleateDialog::OnClickOk() {
  if (posting_ || IsClosing()) return;
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) return;
  posting_ = true;
  HttpAccess::Json body = access->TokenBody();
  body["todo_id"] = args_.id;
  // Copied because args_ belongs to the current opening and may name another note when the reply
  // comes.
  const int id = args_.id;
  const std::uint64_t opening = opening_;
  const std::uint64_t visit = todoMenu ? todoMenu->visit() : 0;
  Log::Info("delete_todo start");
  access->Post(Constants::Http::Of(engine()).API_DELETE_TODO, std::move(body),
               WhileAlive(this,
                          [this, id, opening, visit](const nlohmann::json&) {
                            Log::Info("delete_todo end");
                            // A reply to opening 4 that arrives during opening 5 stops here, so it
                            // neither resets posting_ for the newer request nor closes its dialog.
                            if (opening != opening_) return;
                            posting_ = false;
                            UserInformationRepository* user = RepositoryManager::UserOf(engine());
                            if (user && todoMenu && todoMenu->visit() == visit && todoMenu->IsShown()) {
                              // Looked up by id at this point because positions may have shifted
                              // during the wait; a negative index means the note is already gone.
                              const int index = TodoList::IndexOf(user->todoData, id);
                              if (index >= 0) user->todoData.erase(user->todoData.begin() + index);
                              todoMenu->Redraw();
                            }
                            if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
                              if (!IsClosing()) dialogs->Close(*this);
                          }),
               [](std::int64_t code) { Log::Info("code:{}", code); });
}

void TodoDeleateDialog::OnClickNo() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

}  // namespace nk
