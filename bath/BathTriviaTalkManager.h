// The trivia talk ("BathTriviaTalk"): the companion, in the centre, tells one piece of bath
// knowledge drawn from the trivia bag (sixteen without repeats, then a new round). Its first
// page turns by itself; the window's own tap area takes no touches here, so only the page
// and skip buttons move the talk on. The end of the talk leads to the retry screen.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "scenario/talk/AdvInstant.h"

namespace nk {

class BathTriviaTalkManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathTriviaTalk";
  static constexpr int kTrivia = 16;

  // The talk box's page logic.
  Ref<AdvInstant> advInstant;

  // The trivia told last (1 to 16; 0 before the first).
  int told() const { return told_; }

  void NextWindow();
  void LoadSkip();
  void TalkEnd();

  void OnOpen() override;
  void OnActive() override;
  void OnHide() override;

 protected:
  Bar TitleBar() override;

 private:
  void TapAreaTakesTouches(bool takes);

  int told_ = 0;
};

}  // namespace nk
