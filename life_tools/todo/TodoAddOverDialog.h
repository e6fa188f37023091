// "TodoAddOverDialog": the notice that the todo list holds as many notes as it may.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class TodoAddOverDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TodoAddOverDialog";

  void OnCloseButton();
};

}  // namespace nk
