/*
 * Derives the time left from the stored end moment at each call, so nothing has to tick in
 * between.
 */
#include "platform/core/Deadline.h"

#include <algorithm>

#include "platform/core/Now.h"

namespace nk {

void Deadline::Start(const Clock& clock, int seconds) {
  length_ = std::max(seconds, 0);
  end_ = LocalNow(clock).AddSeconds(length_);
  left_ = static_cast<float>(length_);
  paused_ = false;
}

double Deadline::Left(const Clock& clock) const {
  if (paused_) return left_;
  // Started with 60, then set back 100 seconds after 10 have run: min(150, 60) gives 60.
  return std::min((end_ - LocalNow(clock)).TotalSeconds(), static_cast<double>(length_));
}

void Deadline::Pause(const Clock& clock) {
  if (paused_) return;
  left_ = static_cast<float>(Left(clock));
  paused_ = true;
}

void Deadline::Resume(const Clock& clock) {
  if (!paused_) return;
  end_ = LocalNow(clock).AddSeconds(left_);
  paused_ = false;
}

}  // namespace nk
