// A countdown to a moment on the device's clock (the bath timer, the tub filling). It runs
// out at a local moment, pauses keeping the time left and, resumed, counts that time again
// from then. Its state is the caller's own fields, which the caller keeps in its save file,
// so an app stopped and started again finds the countdown where it was: running ones by
// their end moment, paused ones by their time left.
//
// The time left is the whole difference to the end (hours and days too), never more than
// the length it was started with, so a clock set back cannot stretch it; it is negative
// once the end has passed (by how long).
#pragma once

#include "platform/core/Clock.h"
#include "platform/text/DateTime.h"

namespace nk {

class Deadline {
 public:
  // The caller's fields, which must outlive the view: the end on the device's local clock,
  // the length in whole seconds, the seconds left while paused and the pause mark.
  Deadline(DateTime& end, int& lengthSeconds, float& leftWhilePaused, bool& paused)
      : end_(end), length_(lengthSeconds), left_(leftWhilePaused), paused_(paused) {}

  // Runs for seconds (0 or more) from now.
  void Start(const Clock& clock, int seconds);
  // Seconds left now (see above); while paused, the time left at the pause.
  double Left(const Clock& clock) const;
  bool Passed(const Clock& clock) const { return Left(clock) < 0; }
  // Keeps the time left and stops counting; nothing while paused.
  void Pause(const Clock& clock);
  // Counts the time kept from now; nothing while running.
  void Resume(const Clock& clock);
  bool paused() const { return paused_; }

 private:
  DateTime& end_;
  int& length_;
  float& left_;
  bool& paused_;
};

}  // namespace nk
