// The two endless wheels of a bath time, minutes and seconds (00 to 59 each), as the timer,
// time-again and extension screens read and turn them.
#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "platform/input/TapLock.h"
#include "ui/picker/InfTimeScrollController.h"

namespace nk {

struct BathWheels {
  Ref<InfTimeScrollController> timerMin;
  Ref<InfTimeScrollController> timerSec;

  // m * 60 + s of the values shown (0 without the wheels).
  int Seconds() const {
    const int m = timerMin ? timerMin->itemCnt : 0;
    const int s = timerSec ? timerSec->itemCnt : 0;
    return m * 60 + s;
  }
  // A confirm button's tap: takes the lock and gives the wheels' time; none when the lock
  // was not armed, or for 00:00, which is refused with the lock armed again.
  std::optional<int> Confirm(TapLock& lock) const {
    if (!lock.Take()) return std::nullopt;
    if (Seconds() == 0) {
      lock.Arm();
      return std::nullopt;
    }
    return Seconds();
  }
  // Turns the wheels to seconds / 60 and seconds mod 60.
  void Set(int seconds) const {
    for (auto [wheel, value] : {std::pair{timerMin.get(), seconds / 60}, std::pair{timerSec.get(), seconds % 60}}) {
      if (!wheel) continue;
      wheel->CreatObject();
      wheel->SetTime(value);
    }
  }
};

}  // namespace nk
