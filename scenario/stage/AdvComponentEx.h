// Playing a named state of an animation state machine and waiting for its end, for the
// stage's animated parts (the caption).
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class AdvComponentEx {
 public:
  // Plays stateName from its start, waits for the end of the frame and then for the length
  // of the state the machine is in. With no machine, one frame.
  static Task<void> PlayAnimatorStateAsync(Ref<Animator> animator, std::string stateName);
};

}  // namespace nk
