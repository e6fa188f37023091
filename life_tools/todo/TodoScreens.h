// The look of the todo screen and its dialogs, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "TodoMenu": the companion's picture "TodoCharaImage" and line "TodoCharaText", the list
// "TodoList" of rows "TodoRow" (check box "TodoCheck", text "TodoText" on the touch surface
// "TodoTapArea", delete button "TodoDelete"), the edge zones "TodoScrollUp" and
// "TodoScrollDown", the add button "TodoAddButton"; the dialogs "TodoEditorDialog" (field
// "TodoEditorInput", "TodoEditorOK", "TodoEditorCancel"), "TodoDeleateDialog"
// ("TodoDeleateOK", "TodoDeleateNo") and "TodoAddOverDialog" ("TodoAddOverClose").
void AddTodoScreen(const HomeScreenParts& home);

}  // namespace nk
