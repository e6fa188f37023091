// The trivia's retry screen ("BathTriviaRetry"): another trivia (the request again, whose
// reward counts only what grew) or the way back to the bath top.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class BathTriviaRetry final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathTriviaRetry";

  Ref<SetHeaderState> headerState;

  void LoadRetry();
  void LoadBathTop();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
};

}  // namespace nk
