// The pedometer screen's side of a step count: StepManager calls it on the linked screen
// object after each count it takes, and the screen turns the running total into today's
// steps.
#pragma once

namespace nk {

class StepCountReceiver {
 public:
  virtual ~StepCountReceiver() = default;
  virtual void GetStepCountReceiver() = 0;
};

}  // namespace nk
