// The bath time on two wheels. The timer screen ("BathTimer") sets the timer of a slow or
// quick bath and starts it (or starts it untimed); the time-again screen ("BathTimerAgain")
// asks how long an untimed bath took and records that. Both remember a confirmed time per
// style, so the next bath of that style starts there; 00:00 is refused.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "bath/BathWheels.h"
#include "foundation/master/Localize.h"

namespace nk {

class BathTimerManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathTimer";

  BathWheels wheels;
  Ref<Localize> subtitle;

  void LoadTimerSet();
  void LoadNotTimerSet();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

class BathTimeAgainManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathTimerAgain";

  BathWheels wheels;
  Ref<Localize> subtitle;

  void LoadTimerSet();
  void LoadNotTimerSet();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

}  // namespace nk
