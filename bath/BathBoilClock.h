// The tub-filling countdown over the user record's fields: its end on the device's clock
// (alarmTime), its set time (saveTime) and the time left of the last frame
// (remainingTime). It never pauses, and it leaves the bath's pause alone.
#pragma once

#include "foundation/persist/UserInformationRepository.h"
#include "platform/core/Deadline.h"

namespace nk {

class BathBoilClock {
 public:
  explicit BathBoilClock(UserInformationRepository& user)
      : user_(user), deadline_(user.alarmTime, user.saveTime, left_, paused_) {}

  // Runs for seconds from now.
  void Start(const Clock& clock, int seconds) { deadline_.Start(clock, seconds); }
  // Seconds left now (negative once the end has passed), into remainingTime.
  double Refresh(const Clock& clock) {
    const double left = deadline_.Left(clock);
    user_.remainingTime = static_cast<float>(left);
    return left;
  }

 private:
  UserInformationRepository& user_;
  float left_ = 0;
  bool paused_ = false;
  Deadline deadline_;
};

}  // namespace nk
