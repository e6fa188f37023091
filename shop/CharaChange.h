// The five-character selector that the home, shop, memory and profile screens share: the
// character chosen in it (1 to 5; 0 before any screen has set it) and the screen that shows
// it. The status header shows the intimacy of the chosen character. The selector's dialogs
// and buttons come with the shop.
#pragma once

#include "ui/header/HeaderPorts.h"

namespace nk {

class CharaChange final : public CharaSelectionPort {
 public:
  enum class DisplayState { home = 0, shop = 1, memory = 2, profile = 3 };
  static constexpr int SELECT_CHARA_MAX = 5;

  int selectCharaID = 0;
  // The character shown before the pending choice.
  int oldCharaID = 0;
  // Written by the screen that shows the selector.
  DisplayState displayState = DisplayState::home;

  int SelectCharaID() const override { return selectCharaID; }
  int OldSelectCharaID() const { return oldCharaID; }
};

}  // namespace nk
