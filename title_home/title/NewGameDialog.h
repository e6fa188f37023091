// "NewGameDialog": the first question without a saved account, a new game or a take-over.
// Each button closes the dialog; once it has finished closing, the user record's newGame
// holds the answer (kNewGame or kTakeOver). There is no way out without an answer.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class NewGameDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "NewGameDialog";
  static constexpr int kNewGame = 1;
  static constexpr int kTakeOver = 2;

  bool check = false;

  void OnClickNewGame();
  void OnClicktTake_Over();

 protected:
  void OnCloseComplete() override;

 private:
  void Answer(bool newGame);
};

}  // namespace nk
