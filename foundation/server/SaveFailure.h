// What the app shows wherever a save fails under a screen: the save error ("保存エラー")
// with a message saying that the data was not kept, and why, from the error's code.
#pragma once

#include <system_error>

#include "foundation/server/HttpErrorPresenter.h"

namespace nk {

void ShowSaveFailure(HttpErrorPresenter& presenter, const std::error_code& error);

}  // namespace nk
