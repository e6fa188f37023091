// The choice of how to bathe ("BathStyle"): a slow or a quick bath leads to the timer with
// that style's remembered time, a shower straight into an untimed running bath, and "already
// done" to the record of a bath taken without the timer ("BathStyleAgain").
#pragma once

#include <string_view>

#include "bath/BathMenu.h"

namespace nk {

class BathStyleManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathStyle";

  void LoadBathSlowly();
  void LoadBathAlmost();
  void LoadBathShower();
  void LoadBathComplete();
  void TalkEnd();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

// The record of a bath taken without the timer: a slow or quick one asks how long it took
// ("BathTimerAgain"); a shower goes to the rating with no time.
class BathStyleAgainManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathStyleAgain";

  void LoadBathSlowly();
  void LoadBathAlmost();
  void LoadBathShower();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
};

}  // namespace nk
